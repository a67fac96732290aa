/*
 * Aims the hero and turns the fire timer into missiles. Fire runs while the hero stands and
 * shoots: it loads timerFire, checks the target once a shot is due, and Shoot sends the straight
 * and the diagonal volleys from the main skill's pool. Outside that state UpdateTarget looks for a
 * target at a fixed pace. The holy sword keeps a timer of its own and shares Target and
 * TargetIsBlocked with the main shots, while the fever missile is made on request and replaces the
 * one before it.
 */
#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/hero/Missile_HeroBuff.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/stats/JStat.h"

using Entity::GameConstant;

namespace {

// A shot that was loaded on the move leaves this long after stopping.
constexpr float AimTime = 0.1f;
constexpr float VolleyGap = 0.16f, DiagonalVolleyGap = 0.1f;

// How far to the side each shot of a volley leaves.
std::vector<float> SideBySideOffsets(int shotCount) {
    switch (shotCount) {
    case 2: return {-0.175f, 0.175f};
    case 3: return {0, -0.3f, 0.3f};
    case 4: return {-0.525f, -0.175f, 0.175f, 0.525f};
    default: return {0};
    }
}

void PlayFireSound(int soundIdx, float delay) {
    if (soundIdx < 0) return;
    const auto play = [soundIdx] { JSoundMgr::Instance()->PlayHeroFireEffect(soundIdx); };
    if (delay > 0)
        BookingMgr::Instance->Add({nullptr, play}, delay);
    else
        play();
}

} // namespace

void JHero::Fire() {
    if (state.IsFirstFrame()) {
        SetCharAni(CharAni::attack, true);
        // The timer may have grown far past the period on the move. With a period of 0.5 and a
        // timer of 2 it drops to 0.4, so the first shot leaves 0.1 later; a timer of 0.2 stays,
        // and the shot waits the remaining 0.3.
        timerFire = Min(timerFire, FirePeriod() - AimTime);
    }
    if (state.IsOverTime(AimTime)) Skills::Instance->OnFire(true);
    timerFire += Time::Delta;
    // Moving breaks off the attack before a shot is made, but the time loaded so far is kept.
    if (UpdatePos()) return ChangeCharState(CharState::move);
    if (timerFire < FirePeriod()) return;

    if (IsOutOfRangeTarget()) RefreshTarget();
    if (Target)
        Shoot();
    else
        ChangeCharState(CharState::none);
    // Subtracted instead of set to 0, so the overshoot of a frame is not lost: 0.52 with a period
    // of 0.5 leaves 0.02 for the next shot, and the rate does not depend on the frame rate.
    timerFire -= FirePeriod();
}

// Needs a Target, which Fire has checked. With StopMainSkill set, the hero still turns and the
// shot is still counted, but no missile is made.
void JHero::Shoot() {
    ++FireCount;
    TempTargetPos = Target->GetPos(true, true);
    SetDir((TempTargetPos - GetPos(true)).Normalized().XY());
    if (GameMgr::Instance->StopMainSkill) return;
    FireBaseShot();
    FireDiagonalShot();
}

void JHero::FireBaseShot() {
    const Skills& book = *Skills::Instance;
    const std::string poolKey = GetName(book.MainSkill);
    const int soundIdx = MissilePool::GetMissileTest(poolKey)->SoundIdx;
    const int64_t power = PowerOfEachShot();
    bool isOrigin = true;
    for (int volley = 0; volley < book.MainSkillMultiShotCount; ++volley) {
        // With a MainSkillPeriod of 1 the volleys leave at 0, 0.16 and 0.32. A faster skill draws
        // them closer together, so they do not run into the next shot as easily.
        const float delay = book.MainSkillPeriod * float(volley) * VolleyGap;
        PlayFireSound(soundIdx, delay);
        // The exchange hands out true once and false from then on. Three volleys of three shots
        // make nine missiles and three sounds, but one origin.
        for (float offset : SideBySideOffsets(book.MainSkillDoubleShotCount))
            MakeMissile(Target, power, poolKey, 0, offset, delay, 0, true, true, std::exchange(isOrigin, false));
    }
}

// Makes one missile for each angle in each volley, without sounds, as the straight volleys already
// play them. Two angles and three volleys add six missiles; an empty list of angles adds none.
void JHero::FireDiagonalShot() {
    const Skills& book = *Skills::Instance;
    for (int volley = 0; volley < book.MainSkillMultiShotCount; ++volley)
        for (float angle : book.MainSkillDiagonalShotDegree)
            MakeMissile(Target, PowerOfEachShot(), GetName(book.MainSkill), 0, 0, float(volley) * DiagonalVolleyGap,
                        angle);
}

int64_t JHero::PowerOfEachShot() const {
    const Skills& book = *Skills::Instance;
    // Both shot powers are percentages. Dividing once at the end keeps the fractions: a power of
    // 30 at 75 and 90 percent gives 20, where dividing after each step would cut it to 22 and then
    // to 19.
    return GetCurMainMissilePower() * book.MainSkillMultiShotPower * book.MainSkillDoubleShotPower / 10000;
}

int64_t JHero::GetCurMainMissilePower() const {
    // Widened before multiplying, since a damage percentage times a large Power can go beyond 32
    // bits.
    return int64_t(Skills::Instance->MainSkillDamage()) * Power / 100;
}

// The whole product divided once, so that a half is a half and goes to the even neighbour.
int JHero::GetCurMissilePower() const {
    // Power 5 at 50 percent is 2.5 and gives 2, while power 7 gives 3.5 and so 4.
    return RoundToInt(double(int64_t(Skills::Instance->MainSkillPower) * Power) / 100);
}

// While it is firing, each shot sees to its own target.
void JHero::UpdateTarget() {
    if (state.GetState() == CharState::fire) return;
    TargetRefreshTimer += Time::Delta;
    if (TargetRefreshTimer < GameConstant::TargetRefreshPeriod) return;
    RefreshTarget();
    TargetRefreshTimer -= GameConstant::TargetRefreshPeriod;
}

void JHero::RefreshTarget() {
    // The old target loses its mark first, as Target may end up null or on another enemy and
    // nothing would then clear it.
    if (Target) Target->SetTargetOn(false);
    Target = nullptr;
    const Ref<GameMgr> game = GameMgr::Instance;
    if (!game || game->Enemies.empty()) return;

    // The loop reads the stored DistanceFromTarget, so the distances have to be renewed
    // beforehand.
    game->UpdateEnemyDistance();
    Companionship::Choice choice;
    for (const Ref<JEnemy>& enemy : game->Enemies) {
        const bool isSpared = enemy->IsPhoenix || enemy->state.GetState() == CharState::dying_fire;
        const float distance = enemy->DistanceFromTarget;
        // The line of sight is handed over as a function, so the choice can test it when it needs
        // to. A blocked enemy can still be chosen, which TargetIsBlocked then records.
        if (Companionship::IsTargetable(*enemy) && !isSpared && distance <= Skills::Instance->MainSkillRange)
            choice.Consider(enemy, distance, [&] { return IsEnableToShotTarget(*enemy); });
    }
    Target = choice.Enemy;
    TargetIsBlocked = choice.IsBlocked;
    if (Target) Target->SetTargetOn(true);
}

bool JHero::IsEnableToShotTarget(const JEnemy& target) const {
    return Companionship::HasClearLine(*this, target, Skills::Instance->MainSkillRange);
}

bool JHero::IsOutOfRangeTarget() const {
    // Handles a missing target first, because the lines below use it. Being cloaked or in the
    // dying fire also counts as out of range, so Fire looks for someone else.
    if (!Target || !Target->IsAlive() || Target->IsCloaking) return true;
    if (Target->state.GetState() == CharState::dying_fire) return true;
    const float distance = Distance(GetPos(true).XY(), Target->GetPos(true).XY());
    return distance > Skills::Instance->MainSkillRange || !IsEnableToShotTarget(*Target);
}

// The holy sword waits for a clear line.
void JHero::UpdatePassiveMissileInFire() {
    const float period = PeriodPassiveMissile();
    // Time saved up on the move is worth one sword at most: with a period of 3, a timer of 10
    // falls to 3.
    if (state.IsFirstFrame()) TimerPassiveMissile = Min(TimerPassiveMissile, period);
    if (!ActionStarted || !HasPassiveMissile || !Target) return;
    UpdatePassiveMissileCooltime();
    if (TimerPassiveMissile < period) return;
    if (TargetIsBlocked) {
        // Held at exactly one period, so the sword is ready as soon as the line clears, but no
        // further swords pile up behind it.
        TimerPassiveMissile = period;
    } else {
        TimerPassiveMissile -= period;
        MakePassivelMissile();
    }
}

void JHero::UpdatePassiveMissileCooltime() {
    if (ActionStarted && HasPassiveMissile) TimerPassiveMissile += Time::Delta;
}

void JHero::MakePassivelMissile() {
    // (2 + 0.02 × the bonus) × the power, in hundredths, so that the product is exact and a half goes to the even one.
    const double hundredths = 200 + 2 * double(Common::JStat::GetAsFloat(Common::StatType::add_dmg_holysword));
    // A bonus of 25 makes 250 hundredths, and with a Power of 50 the sword gets 125.
    const int64_t power = RoundToInt64(hundredths * Power / 100);
    PlayMakeMissileSound(MakeMissile(Target, power, GetName(PassiveMissileKey), 0, 0, 0, 0, false));
}

void JHero::MakeFever(float aliveTime) {
    // The running fever is ended before the new one is made, so the new one is not caught by the
    // same search and two never overlap.
    DestroyCurFeverMissile();
    const Ref<MissileOption> launcher = MakeMissile(Target, 0, GetName(FeverMissileKey));
    for (const Ref<Missile_HeroBuff>& fever : launcher->Object().FindAllInChildren<Missile_HeroBuff>(Search::All))
        fever->AliveTime = aliveTime;
    PlayMakeMissileSound(launcher);
}

void JHero::DestroyCurFeverMissile() {
    std::vector<Ref<Missile_HeroBuff>> fevers;
    for (const Ref<MissileOption>& launcher : CurMissiles) {
        if (!launcher) continue;
        for (const Ref<Missile_HeroBuff>& buff : launcher->Object().FindAllInChildren<Missile_HeroBuff>())
            if (buff->IsFever) fevers.push_back(buff);
    }
    // Ended in a second pass, after the search is over, so that nothing done on ending can disturb
    // the walk through CurMissiles.
    for (const Ref<Missile_HeroBuff>& fever : fevers) {
        fever->EndBuff();
        fever->CheckParentAndDestroyForced(false);
    }
}
