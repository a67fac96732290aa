/*
 * Runs a missile from firing to its end. Init clears the counters, flags and hit list of a former
 * flight and forces the move state. From then on OnUpdate runs one handler a frame, chosen by the
 * state, and follows it with the work that the states share. EnterCollision leads through
 * Collision to EndAndDisappear, while a missile whose time is up reports its end straight from
 * Move. Both ways go through CheckParentAndDestroy to the launcher, which is looked up among the
 * parents.
 */
#include "game/battle/missiles/Missile.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/sound/JSoundMgr.h"

RECORD(AccelData, DelayAccel, Accel, MaxSpeed)
RECORD(DeltaData, Delay, Delta, Max)

COMPONENT(Missile, JObject, Speed, LockRotation, Sid, IsSpecialSkill, IsMainSkill, TargetCount, CustomValue, StatUp,
          PowerMulti, Attr, AdderCri, NoDamage, IsFixedDamage, IsLaser, Knockback, KnockbackSpeed, KnockbackTime, Buff,
          Buff_1, Buff_2, BuffPercentage, BuffPercentage_1, BuffPercentage_2, BuffAliveTime, BuffAliveTime_1,
          BuffAliveTime_2, BuffValue, BuffValue_1, BuffValue_2, Delay, DontActiveAfterMakeMissileDelay, StartMovingTime,
          AliveTime, ToTarget, IgnoreParentDir, IgnoreParentOffset, IgnoreParentOffsetRadius, NoRotatePosition,
          AddRandomDegree, AddRandomOffset, RandomDegree, RandomOffsetX, RandomOffsetY, DependOnMissileOption,
          GlobalMapOffset, GlobalMapOffsetX, GlobalMapOffsetY, GlobalRandomOffsetX, GlobalRandomOffsetY,
          StartFromTargetPos, UseCurrentTargetPos, OPTIONAL(ParentMissile), BasedOnParentMissileRotation,
          StartFromParentMissile, SnapshotTargetPos, SnapshotTargetPosTime, IsDeathSameTime, DelayAccel, Accel,
          MaxSpeed, AccelDatas, SizeXDatas, SizeYDatas, RotateOnMoving, RotationDegreeOnMoving, SkipWall,
          RemoveWithWall, IsWallAttribute, IsWaterAttribute, OPTIONAL(ColliderForWall), ReflectCount, PowerByReflect,
          CamRangeToleranceX, CamRangeToleranceY, PenetrationCount, IsSmoothDisappear, OPTIONAL(ChildMissile),
          ChildMissilePowerMulti, OPTIONAL(ParticleEffects), OPTIONAL(Trail), OPTIONAL(TrailParticle), SoundFire)

namespace {

constexpr float ShortestSmoothDisappearance = 0.25f;
constexpr float LongestDisappearance = 1;

// A rate of 0 counts as falling, so it lifts the value to a higher bound at once.
float Approach(float value, float rate, float bound) {
    const float next = value + rate * Time::Delta;
    // The bound is a ceiling for a rising value and a floor for a falling one. In a frame of 0.1
    // seconds, 5 at a rate of 10 with a bound of 5.5 becomes 5.5, and 5 at a rate of -10 with a
    // bound of 4.5 becomes 4.5.
    return rate > 0 ? Min(next, bound) : Max(next, bound);
}

// Moves on by one phase a frame at most.
template <class Phase>
const Phase& CurrentPhase(const std::vector<Phase>& phases, float Phase::* start, int& index, float time) {
    if (index + 1 < Count(phases) && time >= phases[index + 1].*start) ++index;
    return phases[index];
}

float Grown(float scale, const std::vector<DeltaData>& phases, int& index, float time) {
    if (phases.empty()) return scale;
    const DeltaData& phase = CurrentPhase(phases, &DeltaData::Delay, index, time);
    // The first phase is current even before its Delay is up, so the time is checked here as well.
    return time >= phase.Delay ? Approach(scale, phase.Delta, phase.Max) : scale;
}

} // namespace

void Missile::OnCreate() {
    JObject::OnCreate();
    NotePhases();
    // Noted once, before any flight has moved it, so that Init can put a reused missile back.
    OrgLocalPos = Object().LocalPosition();
    OrgLocalScale = Object().LocalScale();
    OrgLocalRotation = Object().LocalRotation();
}

void Missile::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    // A new Idx for each firing, so that a reused missile does not keep the identity of its last
    // flight.
    Idx = std::to_string(IdxDispenser::Instance->Idx());
    Target = target;
    Parent = parent;
    MyTimer = DelayTimer = ReservedRemoveHittedIdxTimer = 0;
    IsReservedRemoveHittedIdx = false;
    AccelDataIndex = SizeXDataIndex = SizeYDataIndex = 0;
    ReflectedCount = PenetratedCount = 0;
    SnapshotTargetPosDone = IsCollided = false;
    SpeedWithAccel = Speed;
    HittedIdxes.clear();
    state.ChangeStateForced(MissileState::move);

    NotePhases();
    ResetSize();
    Object().SetActive(true);
    IsStarted = true;
    if (!DependOnMissileOption) {
        Object().SetLocalPosition(OrgLocalPos);
        Object().SetLocalRotation(OrgLocalRotation);
    }
    if (ChildMissile) ChildMissile->Object().SetActive(false);
    RestartLooks();
}

// Must run again after the lists gain their first phase or lose their last. With a stale flag, new
// phases would be ignored, or UpdateAccel would index an empty list.
void Missile::NotePhases() {
    speedHasPhases = !AccelDatas.empty();
    sizeHasPhases = !SizeXDatas.empty() || !SizeYDatas.empty();
}

void Missile::ResetSize() {
    const Vec3 scale = Object().LocalScale();
    // The exchange gives the old flag, so the size is noted at the first firing only. Later
    // firings restore it, which undoes the growth of the flight before.
    if (!std::exchange(IsInitSize, true)) {
        InitSizeX = scale.X;
        InitSizeY = scale.Y;
    }
    Object().SetLocalScale({InitSizeX, InitSizeY, scale.Z});
}

void Missile::RestartLooks() {
    if (Trail) Trail->Clear();
    if (TrailParticle) TrailParticle->Clear();
    for (const Ref<ParticleSystem>& particles : ParticleEffects)
        particles->Play();
    // The skeletons are looked up once and kept; one that is added below the missile later is not
    // restarted here.
    if (!std::exchange(IsInitSpineAnim, true)) SpineAnimList = Object().FindAllInChildren<Skeleton>();
    for (const Ref<Skeleton>& figure : SpineAnimList)
        figure->Restart();
}

void Missile::InitWaterAttribute() {
    if (!IsWaterAttribute) return;
    // Pairs each collider with the enemies listed at this moment. One that joins the list later is
    // not told by this call.
    for (const Ref<Collider>& collider : Object().FindAllInChildren<Collider>(Search::All))
        for (const Ref<JEnemy>& enemy : GameMgr::Instance->Enemies)
            enemy->InitWaterMissile(collider);
}

void Missile::OnUpdate() {
    RunState();
    UpdateCommon();
    // Comes after the handler, so that the edge is checked against the position that this frame's
    // move has reached.
    CheckOutOfMap();
    state.Update();
}

void Missile::RunState() {
    switch (state.GetState()) {
    case MissileState::none: return None();
    case MissileState::move: return Move();
    case MissileState::move2: return Move2();
    case MissileState::move3: return Move3();
    case MissileState::move4: return Move4();
    case MissileState::collision: return Collision();
    case MissileState::disappear: return Disappear();
    }
}

void Missile::UpdateCommon() {
    MyTimer += Time::Delta;
    if (SnapshotTargetPos && MyTimer >= SnapshotTargetPosTime && !SnapshotTargetPosDone) TakeTargetSnapshot();
    UpdateSize();
}

void Missile::TakeTargetSnapshot() {
    // Set before the check below, so a missile without a parent or target does not try again until
    // the next Init.
    SnapshotTargetPosDone = true;
    if (!Parent || !Target) return;
    Parent->TempTargetPos = Targeting::AimPoint(*Target);
    Parent->TempTargetDir = (Parent->TempTargetPos - Parent->GetPos(true)).Normalized();
}

void Missile::UpdateSize() {
    // Until ResetSize has noted the first size, growth must not touch the scale, or the grown size
    // would be taken for the first.
    if (!IsInitSize || !sizeHasPhases) return;
    const Vec3 scale = Object().LocalScale();
    const float time = state.GetStateTime();
    Object().SetLocalScale(
        {Grown(scale.X, SizeXDatas, SizeXDataIndex, time), Grown(scale.Y, SizeYDatas, SizeYDataIndex, time), scale.Z});
}

bool Missile::UpdateAccel() {
    const AccelData phase = speedHasPhases
                                ? CurrentPhase(AccelDatas, &AccelData::DelayAccel, AccelDataIndex, state.GetStateTime())
                                : AccelData{DelayAccel, Accel, MaxSpeed};
    // Until the delay is up, StepSpeed falls back on the plain Speed. With Speed 5, Accel 10 and
    // MaxSpeed 8, the first frame of 0.1 seconds after it gives 6, and the curve stops at 8. If
    // all three numbers of the single phase are 0, a positive Speed stays as it is.
    if (!HasReached(phase.DelayAccel)) return false;
    SpeedWithAccel = Approach(SpeedWithAccel, phase.Accel, phase.MaxSpeed);
    return true;
}

void Missile::Move() {
    if (state.IsFirstFrame()) {
        BeginAimed();
        // Needs a Parent: it is used unchecked.
        if (IsDeathSameTime) Parent->Suicide();
    }
    // The wait counts towards AliveTime, which is measured from the start of the state: with
    // StartMovingTime 1 and AliveTime 3, it flies for 2 seconds.
    if (IsWaitingToMove()) return;
    Spin();
    FlyOn();
    UpdateReservedRemoveIdx();
    EndAtAliveTime();
}

void Missile::Collision() {
    if (state.IsFirstFrame()) {
        ReleaseChildMissile();
        if (IsSmoothDisappear) {
            BeginSmoothDisappearance();
        } else {
            IsCollided = true;
            EndAndDisappear();
        }
    }
    // The timer was set in the first frame of this state, to 0.25 seconds or more, so the end is
    // reported only after the particles have had their time.
    if (IsSmoothDisappear && Timer.IsTimerOver(state.GetStateTime())) EndAndDisappear();
}

void Missile::BeginSmoothDisappearance() {
    if (body) Stop();
    float seconds = ShortestSmoothDisappearance;
    for (const Ref<ParticleSystem>& particles : ParticleEffects)
        seconds = Max(seconds, (particles->Duration - particles->ElapsedTime()) / particles->SimulationSpeed);
    Timer.Set(seconds);
}

void Missile::Disappear() {
    // A fallback: the end has been reported on the way into this state, and is reported again only
    // if the missile is still active after a second.
    if (state.IsOverTime(LongestDisappearance) && Object().IsActive()) CheckParentAndDestroy();
}

void Missile::BeginAimed() {
    CheckParentWithStart();
    AimIfToTarget();
    PlayFireSound();
}

void Missile::Begin() {
    CheckParentWithStart();
    PlayFireSound();
}

void Missile::AimIfToTarget() {
    if (ToTarget && Target) SetDir(Targeting::Direction(GetPos(true), Targeting::AimPoint(*Target)));
}

void Missile::PlayFireSound() const {
    if (SoundFire) JSoundMgr::Instance()->PlayEffect(SoundFire);
}

void Missile::PlayIdle(const Ref<Skeleton>& figure) {
    if (figure) figure->Play("idle");
}

void Missile::Spin() {
    if (RotateOnMoving) Object().SetLocalRotation(Object().LocalRotation() + RotationDegreeOnMoving * Time::Delta);
}

void Missile::UpdateHitWindow(float startTime, float endTime) {
    // The end is tested first, as a time past it is usually past the start too. Before startTime,
    // IsEnable keeps whatever value it had.
    if (HasReached(endTime))
        IsEnable = false;
    else if (HasReached(startTime))
        IsEnable = true;
}

void Missile::EndAtAliveTime() {
    if (HasReached(AliveTime)) CheckParentAndDestroy();
}

void Missile::EnterCollision() {
    // Set at once rather than in the handler, so that CanHit already refuses further victims in
    // this same frame.
    IsCollided = true;
    state.ChangeState(MissileState::collision);
}

void Missile::EndAndDisappear() {
    CheckParentAndDestroy();
    state.ChangeStateForced(MissileState::disappear);
}

void Missile::ReleaseChildMissile() {
    if (!ChildMissile) return;
    // Starts from the Power that is left, not OrgPower: 200 after one bounce at 80 percent is 160,
    // and a multiplier of 0.5 gives the child 80.
    ChildMissile->Power = RoundToInt(ChildMissilePowerMulti * float(Power));
    ChildMissile->SetPosition(Position());
    // Put on the hit list before the child is shown, so the child starts with this target counted
    // as struck.
    if (Target) ChildMissile->AddHittedObj(*Target);
    ChildMissile->Object().SetActive(true);
}

void Missile::ReleaseHere(Missile& other) const {
    other.Object().Tag = Object().Tag;
    other.SetPosition(Position());
    other.Object().SetActive(true);
}

Ref<MissileOption> Missile::Launcher() const {
    // The functions below use the result unchecked, so a missile must be under a launcher whenever
    // it starts or ends.
    return Object().FindInParents<MissileOption>(Search::All);
}

std::string Missile::GetMissilePoolName() const {
    return Launcher()->PoolKey;
}

void Missile::CheckParentWithStart() {
    Launcher()->CheckStart(*this);
}

void Missile::CheckParentAndDestroy(bool IsForcedDisableEndAttack) {
    // Set before the call, so that the launcher finds this missile already marked as ended.
    IsEnded = true;
    Launcher()->CheckDestroy(*this, IsForcedDisableEndAttack);
}

void Missile::CheckParentAndDestroyForced(bool runEndAttack) {
    const Ref<MissileOption> launcher = Launcher();
    launcher->DestroyForced(true);
    // The attack is also ended unasked when the launcher both controls the attacker's animation
    // and is set to end with all its missiles.
    if (runEndAttack || (launcher->ControlAttackerAni() && launcher->EndWithAllMissileDestroy))
        launcher->CallParentEndAttack();
}

void Missile::StopParentPreparedMissiles() {
    Launcher()->StopPreparedMissile = true;
}
