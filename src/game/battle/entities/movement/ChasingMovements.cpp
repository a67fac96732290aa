/*
 * Steers a figure towards its target or a map exit, one frame per UpdateMovement call. The first
 * frame of a phase sets up the aim or picks the target; later frames walk on, and all but
 * Movement_Tracing aim again on the way, when a timer runs out or a point is reached.
 * Movement_Summoner picks its own target and then shares FollowPath with Movement_SmartTracing.
 */
#include "game/battle/entities/movement/ChasingMovements.h"

#include "engine/frame/Time.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/world/GameMap.h"

namespace Entity {
namespace {

constexpr float DefaultAimPeriod = 1.5f;
constexpr float SummonerChaseRange = 20;

// Counts down by one frame; true, and wound up by the period, when it has run out.
bool FallsDue(float& remaining, float period) {
    remaining -= Time::Delta;
    if (remaining > 0) return false;
    // Adding the period, not setting it, keeps the overshoot: 0.02 past due with a period of 1.5
    // leaves 1.48, so late frames do not stretch the cycle.
    remaining += period;
    return true;
}

} // namespace

MovementResult Movement_Tracing::UpdateMovement() {
    if (IsFirstFrame()) {
        route.AimAt(*Parent, Parent->Target->GetPos());
        TargetWasTouched = false;
    }
    UpdateTargetTouched();
    return WalkOrEndPhase();
}

void Movement_SimpleTracing::Init() {
    Movement::Init();
    if (Value_1 <= 0) Value_1 = DefaultAimPeriod;
    updateTime = 0;
}

MovementResult Movement_SimpleTracing::UpdateMovement() {
    if (IsFirstFrame() || FallsDue(updateTime, Value_1) || route.IsArrived(Parent->GetPos())) {
        route.AimAt(*Parent, Parent->Target->GetPos());
        TargetWasTouched = false;
    }
    UpdateTargetTouched();
    return WalkOrEndPhase();
}

void Movement_SmartTracing::Init() {
    Movement::Init();
    updateTime = 0;
}

MovementResult Movement_SmartTracing::UpdateMovement() {
    FollowPath(IsFirstFrame());
    UpdateTargetTouched();
    return WalkOrEndPhase();
}

Vec3 Movement_SmartTracing::Goal() const {
    return Parent->Target->GetPos();
}

void Movement_SmartTracing::FollowPath(bool searchesNow) {
    // The timer is asked first, so that it counts down in this frame even when a search is wanted
    // anyway.
    if (UpdateRetarget() || searchesNow) {
        InitTarget();
        route.Aim(*Parent);
        TargetWasTouched = false;
    }
    TargetIsTouching = false;
    if (!route.IsArrived(Parent->GetPos())) return;

    if (route.WaypointCount() > 1) {
        route.DropWaypoint();
    } else {
        InitTarget();
        // The path has just been searched, so the next timed search waits a full period from here.
        updateTime = Value_1;
    }
    route.Aim(*Parent);
}

bool Movement_SmartTracing::UpdateRetarget() {
    return Value_1 > 0 && FallsDue(updateTime, Value_1);
}

void Movement_SmartTracing::InitTarget() {
    route.Plan(*Parent, Goal(), AttackRange);
}

MovementResult Movement_Summoner::UpdateMovement() {
    if (IsFirstFrame()) Parent->Target = Parent->GetNearestEnemy(SummonerChaseRange);
    // Goal reads the target's position, so a summoner without a target must return before
    // FollowPath.
    if (!Parent->Target) return StopWith(UpdateMovementTime() ? MovementResult::summoner_rest : MovementResult::idle);
    // No search is forced here: updateTime starts at 0, so with a positive Value_1 the first call
    // falls due by itself.
    FollowPath(false);
    UpdateTargetTouched();
    return WalkOrEndPhase();
}

MovementResult Movement_Straight::UpdateMovement() {
    if (IsFirstFrame()) {
        // While the route has a path, a new phase keeps it and only aims again.
        if (!route.MyPath) route.Plan(*Parent, GameMap::Instance->GetNearestExitPos(Parent->GetPos()), 0);
        RefreshTarget();
    }
    if (route.IsArrived(Parent->GetBasePos())) {
        if (route.WaypointCount() < 2) return MovementResult::arrive;
        route.DropWaypoint();
        RefreshTarget();
    }
    return UpdateMovementTime() ? Walk() : StopWith(MovementResult::idle);
}

// Unlike the others, it loses no speed to a difference in depth.
void Movement_Straight::RefreshTarget() {
    if (route.Aim(*Parent)) Parent->SetDir((route.CurTargetPos - Parent->GetPos()).XY().Normalized());
}

} // namespace Entity
