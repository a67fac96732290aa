/*
 * Steers a shot towards its target for a limited time and can tie it to the target after a hit.
 * While homing is on, Home refreshes the wanted direction when a look is due, turns the shot and
 * checks whether to give up; Move then flies on. Once stuck, the position is set from the target
 * in each frame instead. Init clears both the homing and the stuck mode.
 */
#include "game/battle/missiles/enemy/shots/Missile_Guided.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_Guided, Missile, StartTracingTime, EndTracingTime, UpdateTracingTime, EndTracingDistance,
          MaxRotationDegree, IsHardStocker)

void Missile_Guided::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    ResetHoming();
    IsHardStockerMode = false;
}

void Missile_Guided::Move() {
    if (state.IsFirstFrame()) Begin();
    // Without a target the shot keeps its last direction and simply flies on.
    if (IsHoming(state) && Target) Home();
    if (!IsHardStockerMode)
        FlyOn();
    else if (Target)
        SetPosition(Target->GetPos(true) + OffsetFromStocker);
    EndAtAliveTime();
}

void Missile_Guided::Home() {
    if (TakeLook()) UpdateTarget();
    UpdateDir();
    TracingTimer -= Time::Delta;
    const float distance = Distance(Position().XY(), Targeting::AimPoint(*Target).XY());
    // Homing ends for good in this flight once the target is close enough or the time is up. An
    // EndTracingDistance of 0 switches the distance test off.
    if ((EndTracingDistance > 0 && distance <= EndTracingDistance) || HasReached(EndTracingTime)) IsTracingOn = false;
}

bool Missile_Guided::GetTargetStat() const {
    return Target && Targeting::IsExposed(*Target) && !Target->IsSummoner && !Target->IsHide;
}

void Missile_Guided::UpdateTarget() {
    // A target that cannot be followed, for instance a hidden one, leaves a zero vector instead of
    // a direction.
    TargetDir = GetTargetStat() ? Targeting::SpatialDirection(Position(), Targeting::AimPoint(*Target)) : Vec2();
}

void Missile_Guided::UpdateDir() {
    // Stuck, the shot faces its target at once; otherwise MaxRotationDegree goes into the
    // steering.
    SetDir(IsHardStockerMode ? Targeting::SpatialDirection(GetPos(), Targeting::AimPoint(*Target))
                             : Steered(Dir, MaxRotationDegree));
}

void Missile_Guided::Collide(JObject& obj, int64_t damage) {
    Missile::Collide(obj, damage);
    if (!IsHardStocker) return;
    IsHardStockerMode = true;
    OffsetFromStocker = obj.GetPos(true) - Position();
}
