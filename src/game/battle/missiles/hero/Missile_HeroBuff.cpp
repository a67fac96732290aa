/*
 * Puts stat bonuses on the hero in the first frame and takes the same ones off when EndBuff runs;
 * BuffOnWorking keeps the two in pairs. The amounts are not stored, so the Value fields must stay
 * as they are while the buff works. Beside this, UpdateActiveStat gives short raises of power to a
 * hero who is near.
 */
#include "game/battle/missiles/hero/Missile_HeroBuff.h"

#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/figures/SpineRenderer.h"

using Common::StatType;

COMPONENT(Missile_HeroBuff, Missile, ValuePowerUp, ValueDefUp, ValueSpeedUp, ValueAttackSpeedUp, ValueEvasionUp,
          Invisible, IsFever, DontTracingHero, UseActiveBuff, ActiveBuffRange, PeriodCheckingActiveStat,
          ValueActivePowerUp)

namespace {

constexpr float InvisibleAlpha = 0.5f;
constexpr float ActiveRaiseTime = 0.3f;

} // namespace

void Missile_HeroBuff::Move() {
    if (state.IsFirstFrame()) {
        SetWorking(true);
        PlayFireSound();
    }
    if (!DontTracingHero) SetPosition(Parent->GetPos(true));
    if (MyTimer >= AliveTime) CheckParentAndDestroy();
    UpdateActiveStat();
}

void Missile_HeroBuff::SetWorking(bool isOn) {
    if (std::exchange(BuffOnWorking, isOn) == isOn || !Parent) return;
    if (ValueSpeedUp > 0) {
        const float factor = 1 + ValueSpeedUp / 100;
        // Division undoes the factor even if others were multiplied in meanwhile. With
        // ValueSpeedUp at 25, a speed of 4 becomes 5, and 5 / 1.25 gives 4 again.
        Parent->Speed = isOn ? Parent->Speed * factor : Parent->Speed / factor;
    }
    if (LimitedStat::Instance) ChangeStats(isOn ? 1 : -1);
    if (Invisible && Parent->BodyForMissile && Parent->spineRenderer) {
        Parent->BodyForMissile->SetEnabled(!isOn);
        Parent->spineRenderer->SetAniAlpha(isOn ? InvisibleAlpha : 1);
    }
}

void Missile_HeroBuff::ChangeStats(int sign) const {
    LimitedStat& stats = *LimitedStat::Instance;
    if (ValueSpeedUp > 0) stats.AddStaticMulti(StatType::speed, float(sign) * ValueSpeedUp);
    if (ValuePowerUp > 0) stats.AddStaticMulti(StatType::power, float(sign * ValuePowerUp));
    if (ValueDefUp > 0) stats.AddStaticMulti(StatType::def, float(sign * ValueDefUp));
    if (ValueAttackSpeedUp > 0)
        stats.AddStatic(StatType::atk_speed_absolute, float(sign) * ValueAttackSpeedUp, /*forced=*/true);
    if (ValueEvasionUp > 0) stats.AddStatic(StatType::evasion, sign * ValueEvasionUp, /*forced=*/true);
}

void Missile_HeroBuff::UpdateActiveStat() {
    if (!UseActiveBuff) return;
    TimerCheckingActiveStat += Time::Delta;
    if (TimerCheckingActiveStat < PeriodCheckingActiveStat) return;
    // Subtracting the period keeps the excess: a timer at 0.35 with a period of 0.3 goes on from
    // 0.05, so long frames do not slow the checks down.
    TimerCheckingActiveStat -= PeriodCheckingActiveStat;
    // Unless DontTracingHero is set, Move has just put the missile on its owner, so the range
    // matters mainly for one that stays in place.
    const bool isNear = Distance(GameMgr::Instance->Hero->GetPos().XY(), Position().XY()) <= ActiveBuffRange;
    if (isNear && ValueActivePowerUp > 0)
        LimitedStat::Instance->AddForUpdate(StatType::power, float(ValueActivePowerUp), ActiveRaiseTime);
}
