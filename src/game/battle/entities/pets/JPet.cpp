/*
 * Runs a pet's frame and works out its damage from the hero's power. OnUpdate first handles the
 * present state, then refreshes the target and lastly the skill that fires by itself. Appear and
 * None both lead into the move state, and the two attack states share TakeAim, Launch and
 * EndAttackWithAnimation. These three read SelectedAttackIdx separately, so it must not change
 * between aiming and the end of an attack.
 */
#include "game/battle/entities/pets/JPet.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/missiles/hero/Missile_HeroThunderBolt.h"
#include "game/framework/data/Tables.h"
#include "game/player/pets/PetData.h"
#include "game/player/stats/JStat.h"

COMPONENT(JPet, JEnemy, FollowDist)

using Common::JStat;
using Entity::MovementResult;

namespace {

constexpr float LongestExtraRest = 0.3f;

// A battle that was opened without an account has pets but no records of them.
bool OwnsPets() {
    return PetData::Instance && !PetData::Instance->Pets.empty();
}

} // namespace

void JPet::OnUpdate() {
    if (!mover) return;
    RunPetState();
    state.Update();
    UpdateBasePos();
    UpdateTarget();
    // ActionStarted stays false until Appear has finished fading in, so the skill cannot go off
    // before that.
    if (ActionStarted) UpdateIdleOption();
}

void JPet::RunPetState() {
    using enum CharState;
    for (CharState handled : {appear, none, move, fire, fire_melee, dash, attack_idle})
        if (state.GetState() == handled) return RunState();
    // The state is read afresh for each check, so if ForcedMove switches to forced_disappear, that
    // is handled in the same frame. A state that is neither in the list nor one of these two does
    // nothing here.
    if (state.GetState() == forced_move) ForcedMove();
    if (state.GetState() == forced_disappear) ForcedDisappear();
}

void JPet::StartAction() {
    if (Aura) Aura->SetEnabled(true);
    state.ChangeState(CharState::appear);
}

// The step from appear to move, with which Appear ends, goes straight to the state machine; other
// changes go through JEnemy's version.
void JPet::ChangeCharState(CharState next, bool lockState) {
    if (state.GetState() == CharState::appear && next == CharState::move)
        state.ChangeState(next, lockState);
    else
        JEnemy::ChangeCharState(next, lockState);
}

void JPet::Appear() {
    if (state.IsFirstFrame()) Companionship::BeginAppearing(*this);
    // Until the fade is done nothing below runs, and then it runs once, as the last line leaves
    // the state.
    if (!Companionship::FadeIn(*this)) return;
    ActionStarted = true;
    // Clearing the target before RefreshTarget makes it choose afresh instead of keeping one from
    // before.
    Target = nullptr;
    IsFirstMoving = false;
    DecideNextAttack();
    RefreshTarget();
    ChangeCharState(CharState::move);
}

void JPet::None() {
    if (state.IsFirstFrame()) {
        Stop();
        DecideNextAttack();
        SetCharAni(CharAni::idle, true);
        Timer.Set(IdleTime, IsStaticTimer ? 0 : LongestExtraRest);
    }
    const float time = state.GetStateTime();
    // With a controller the pattern's delay alone decides. Without one, a pet that has a target
    // moves on at once, and the timer counts only while Target is null; the hero, on whom
    // RefreshTarget falls back, is a target too. CloakingOnMoving holds it here in both cases.
    const bool isRested =
        Controller ? time >= Controller->CurPattern->Delay : !CloakingOnMoving && (Target || Timer.IsTimerOver(time));
    if (isRested) ChangeCharState(CharState::move);
}

void JPet::Move() {
    const MovementResult result = DriveMovement();
    if (result == MovementResult::return_to_hero) BackToHero();
    if (result != MovementResult::around_to_hero) return;
    // The callback is taken out before it is called, so it runs for one arrival only. It must run
    // before StartAround: the one set by ComeBackBeforeFighting clears LockMovement, and while
    // that is set StartAround does nothing.
    std::exchange(CallbackDoneBackToHero, nullptr)();
    StartAround();
}

void JPet::DecideNextAttack() {
    // With fewer than two launchers the index stays as it is, and a forced choice stays pending.
    if (Count(MissileRes) < 2) return;
    const bool isForced = std::exchange(IsForcedNextAttack, false);
    SelectedAttackIdx = isForced ? ForcedNextAttackIdx : Random::Range(0, Count(MissileRes));
}

// A ranged attack aims on its first frame and launches later, at the animation's firing time,
// whereas Melee does both at once.
void JPet::Fire() {
    if (state.IsFirstFrame()) TakeAim(false);
    if (state.IsOverTime(charInfo->FireTimeInAttackAnimation)) Launch();
    EndAttackWithAnimation();
}

void JPet::Melee() {
    if (state.IsFirstFrame()) {
        TakeAim(true);
        Launch();
    }
    EndAttackWithAnimation();
}

void JPet::TakeAim(bool isMelee) {
    const Ref<MissileOption> launcher = At(MissileRes, SelectedAttackIdx);
    // Target must be set by now, as it is read without a check.
    TempTargetPos = Target->GetPos(true, true);
    TempTargetDir = (TempTargetPos - GetPos(true, true)).Normalized();
    SetDir(TempTargetDir.XY());
    SetCharAni(launcher->AttackAni.empty() ? "attack" : launcher->AttackAni, launcher->AttackAniLoop);
    PlayMakeMissileSound(launcher, isMelee);
}

void JPet::Launch() {
    // GetPower looks up the pet's record, so without records the power is a flat 1.
    const int64_t power = OwnsPets() ? GetPower(At(MissilePower, SelectedAttackIdx)) : 1;
    MakeMissile(Target, power, GetName(At(MissileRes, SelectedAttackIdx)->Object().Name));
}

void JPet::EndAttackWithAnimation() {
    // When the launcher controls the attacker's animation, the attack is not ended here even if
    // the animation is done.
    if (!At(MissileRes, SelectedAttackIdx)->ControlAttackerAni() && IsCharAniDone()) EndAttack();
}

void JPet::UpdateIdleOption() {
    if (!MovingMissileRes) return;
    MovingMissileTimer += Time::Delta;
    if (MovingMissileTimer < MovingMissileRes->FireOnMovingPeriod) return;
    // The period is subtracted rather than the timer zeroed, so the overshoot counts towards the
    // next shot: with a period of 2, a timer at 2.03 goes on from 0.03.
    MovingMissileTimer -= MovingMissileRes->FireOnMovingPeriod;

    const int64_t power = OwnsPets() ? GetPowerForSkill(MovingMissilePower) : 1;
    const Ref<MissileOption> launcher = MakeMissile(Target, power, GetName("moving"), 0, 0, 0, 0, false);
    PlayMakeMissileSound(launcher, false, true);
    for (const Ref<Missile>& missile : launcher->AllMissiles())
        SetEachSkillCumstomValue(missile);
}

void JPet::SetEachSkillCumstomValue(const Ref<Missile>& missile) {
    if (const Ref<Missile_ManagerTarget> manager = missile.As<Missile_ManagerTarget>()) {
        // A count of 0 or more is used as it is; a negative one stands for the value in the skill
        // table.
        const int count = manager->TargetCount;
        manager->InitTarget(count >= 0 ? count : Tables::GetAsIntSkillAction("wind_cutter", "value_4", 1));
    }
    if (missile.As<Missile_HeroThunderBolt>()) missile->InitWithStart();
}

float JPet::CriDamage() const {
    return Leader->CriDamage();
}

float JPet::Cri() const {
    return Leader->Cri;
}

float JPet::PowerMulti() const {
    // Level 1 gives 1.0 and level 11 gives 4.0.
    return float(Leader->Level) * 0.3f + 0.7f;
}

// (level × 0.1 + 0.9) × (rarity × 25 + 75), in tenths: a whole number.
int JPet::DamageTenths() const {
    const int level = PetData::Instance->Get(ParseInt(Eid))->lv;
    // At level 1 and rarity 1 this is 10 × 100 = 1000 tenths, or 100 percent; at level 11 and
    // rarity 2 it is 20 × 125 = 2500, or 250 percent.
    return (level + 9) * (Rare * 25 + 75);
}

float JPet::DamageCalc() const {
    return float(DamageTenths()) / 10;
}

// The missile's power × 0.01 × b × (100 + the bonus percentages) × 0.01, with b = DamageCalc × the hero's power × 0.01:
// whole numbers multiplied and divided once, so that a power that comes out whole is not cut one lower.
int64_t JPet::GetPower(int64_t missilePower) const {
    double percent = 100 + double(JStat::GetMultiAsFloat(Common::StatType::add_dmg_pet));
    // The second bonus is added to the first, not multiplied with it, and exactly half health
    // already earns it.
    if (Leader->RemainHpPer() <= 0.5f)
        percent += double(JStat::GetMultiAsFloat(Common::StatType::add_dmg_pet_with_less_hp));
    const double scaled = double(missilePower) * double(DamageTenths()) * double(Leader->Power) * percent;
    // The divisor is 10 for the tenths and 100 for each of three percentages. Missile power 100,
    // 1000 tenths, hero power 500 and 100 percent multiply to 5,000,000,000, which gives 500.
    return TruncateToInt64(scaled / 10'000'000);
}

// Divided once, so that a half is a half and goes to the even neighbour.
int64_t JPet::GetPowerForSkill(int64_t missilePower) const {
    // Level, rarity and the pet bonuses play no part here. Missile power 50 with hero power 5
    // gives 2.5, which becomes 2; with hero power 7 it gives 3.5, which becomes 4.
    return RoundToInt64(double(missilePower) * double(Leader->Power) / 100);
}

bool JPet::IsCriticalDamage(int adder, float& extremeAdder) {
    return Leader->IsCriticalDamage(adder, extremeAdder);
}

bool JPet::IsExtremeCiriticalDamage(float eCri) {
    return Leader->IsExtremeCiriticalDamage(eCri);
}
