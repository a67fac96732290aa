/*
 * Runs one firing of a launcher, from Init to its return to the pool. Missiles report through
 * CheckStart and CheckDestroy, while OnUpdate runs the clock, so the firing ends either by count
 * or by time. Every way out goes through DestroyForced, and every end of the attack through
 * CallParentEndAttack, which ControlAttackerAni must allow first.
 */
#include "game/battle/missiles/MissileOption.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/Missile.h"
#include "game/framework/IdxDispenser.h"
#include "game/player/stats/StatType.h"

COMPONENT(MissileOption, Component, ForcedPoolCount, IsMeleeAttack, OPTIONAL(SubMissile), OPTIONAL(SubMissile2),
          AttackAni, AttackAniLoop, ControlAttackAniInEachMissile, AttackAniDelayTime, SoundFire, SoundFireDelay,
          SoundIdx, EndWithAllMissileDestroy, EndWithLastMissile, EndAttackDuration, UseForcedNextAttack,
          ForcedNextAttackIdx, EndDuration, DestroyOnDying, DestroyOnStun, DestroyOnExtraSkill,
          DestroyWaitingMissileOnCancel, AttackMovingType, MovementName, MovingSpeed, MovingTime, MovementValue_1,
          MovementValue_2, Sight, AttackRange, SliceDaikon, IsSensitive, FireOnMoving, FireOnMovingPeriod, Attr,
          BuffCritical, BuffCriticalMulti, BuffCriDamageMulti, AttrAdvantageDamageMulti, CriDamageMulti,
          AtkSpdDamageMulti, AddDamagaToNormal, AddDamagaToElite, AddDamagaToBoss, AdderOption, AdderOptionValue,
          AdderLimitedStat, AdderLimitedStatValue, StopOnMoving, Range, IsContinuedMissile, AppendedSpecialSkillRes,
          AppendedSpecialSkillName, AppendedSpecialSkillCount, AppendedSpecialSkillPower, AppendedSpecialSkillFireRate)

namespace {

// The routine belongs to the launcher, so StopAllRoutines there cancels the wait. Time already on
// the missile's DelayTimer counts towards the delay. The action runs even if the missile is left
// hidden.
Routine StartAfterDelay(Ref<Missile> missile, float delay, Action<> action) {
    missile->Object().SetActive(false);
    while (missile->DelayTimer < delay) {
        missile->DelayTimer += Time::Delta;
        co_await NextFrame();
    }
    if (!missile->DontActiveAfterMakeMissileDelay) missile->Object().SetActive(true);
    action();
}

} // namespace

// Searched once and then kept, so a missile added as a child after a successful search is not
// counted.
const std::vector<Ref<Missile>>& MissileOption::AllMissiles() {
    if (allMissiles.empty()) allMissiles = Object().FindAllInChildren<Missile>(Search::All);
    return allMissiles;
}

int MissileOption::CountActiveMissiles() {
    int count = 0;
    for (const Ref<Missile>& missile : AllMissiles())
        count += missile->Object().IsActive();
    return count;
}

// Launchers are pooled, so whatever the last firing left in the counts and flags must be reset
// here.
void MissileOption::Init(const Ref<JEnemy>& parent) {
    Idx = std::to_string(IdxDispenser::Instance->Idx());
    Parent = parent;
    timer = 0;
    StartCount = FinishCount = 0;
    StopPreparedMissile = EndAction = EndAttackMotion = false;
}

void MissileOption::OnUpdate() {
    // This holds on every frame after EndAttackDuration; EndAttackMotion keeps the attack from
    // being ended twice. AdvanceTimer goes first because it may have ended the launcher.
    if (AdvanceTimer() && timer >= EndAttackDuration && ControlAttackerAni()) CallParentEndAttack();
}

bool MissileOption::AdvanceTimer() {
    timer += Time::Delta;
    if (timer < EndDuration) return true;
    if (ControlAttackerAni()) CallParentEndAttack();
    DestroyForced(true);
    return false;
}

void MissileOption::StartMissileCoroutine(const Ref<Missile>& missile, float delay, Action<> action) {
    StartRoutine(StartAfterDelay(missile, delay, action));
}

void MissileOption::CheckStart(Missile& child) {
    // StartCount rises only if the two tests before it pass. With three missiles, the third start
    // ends the attack.
    if (ControlAttackerAni() && EndWithLastMissile && ++StartCount >= Count(AllMissiles())) CallParentEndAttack();
}

void MissileOption::CheckDestroy(Missile& child, bool IsForcedDisableEndAttack) {
    ++FinishCount;
    child.Object().SetActive(false);
    if (FinishCount >= Count(AllMissiles())) EndAfterLastMissile(IsForcedDisableEndAttack);
}

void MissileOption::EndAfterLastMissile(bool leavesAttackRunning) {
    DestroyForced(true);
    if (!leavesAttackRunning && ControlAttackerAni() && EndWithAllMissileDestroy) CallParentEndAttack();
}

// The flag keeps EndAttack's answer, so a refusal is asked again at the next call and a success is
// final.
void MissileOption::CallParentEndAttack() {
    if (!EndAttackMotion && Parent) EndAttackMotion = Parent->EndAttack();
}

void MissileOption::DestroyForced(bool removeInParent) {
    EndAction = true;
    // Without this, a waiting missile could still wake after the launcher is back in its pool.
    StopAllRoutines();
    MyPoolObject->ReturnToPool();
    if (removeInParent && Parent) Parent->RemoveInCurMissile(this);
}

void MissileOption::CancelWaitingMissiles() {
    StopAllRoutines();
    // Cancelled missiles never report their end, so they are counted as finished now. With five
    // missiles and two in flight the count becomes 3, and the two in flight bring it to 5.
    FinishCount = Count(AllMissiles()) - CountActiveMissiles();
}

void MissileOption::RemoveAllCoroutine() {
    for (const RoutineHandle& routine : coroutines)
        routine.Stop();
}
