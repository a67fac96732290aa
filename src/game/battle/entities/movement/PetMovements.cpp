/*
 * The three stages of a pet's round, each answering with the result that asks for the next one.
 * The chase and the way home steer by FollowPath, while the stay about the hero uses the
 * wanderers' Wander with the leader as its centre.
 */
#include "game/battle/entities/movement/PetMovements.h"

#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/JPath.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/GameMgr.h"

namespace Entity {
namespace {

constexpr float HomeRange = 2;

} // namespace

MovementResult Movement_Pet::UpdateMovement() {
    FollowPath(IsFirstFrame());
    UpdateTargetTouched();
    if (IsProvoked()) return StopWith(MovementResult::attack);
    if (!UpdateMovementTime()) return EndPhase(MovementResult::return_to_hero);
    return route.MyPath && route.MyPath->IsNoWay ? MovementResult::return_to_hero : Walk();
}

MovementResult Movement_Pet_ToHero::UpdateMovement() {
    // Goal reads the hero through this instance, so the test has to come first.
    if (!GameMgr::Instance) return StopWith(MovementResult::around_to_hero);
    FollowPath(IsFirstFrame());
    const bool isHome = Distance(Parent->GetPos().XY(), Goal().XY()) <= HomeRange;
    return isHome ? StopWith(MovementResult::around_to_hero) : Walk();
}

Vec3 Movement_Pet_ToHero::Goal() const {
    return GameMgr::Instance->Hero->GetPos();
}

MovementResult Movement_Pet_AroundToHero::UpdateMovement() {
    Wander();
    // StopWith instead of EndPhase, so that neither a touch nor SliceDaikon can turn the end into
    // an attack.
    return UpdateMovementTime() ? WalkUnlessRooted() : StopWith(MovementResult::idle);
}

void Movement_Pet_AroundToHero::UpdateTargetTouched() {
    TargetIsTouching = false;
    // At a FollowDist of 1 or less no touch is ever noted.
    if (Parent.As<JPet>()->FollowDist > 1) Wandering::UpdateTargetTouched();
}

Vec3 Movement_Pet_AroundToHero::Center() const {
    return Parent.As<JPet>()->Leader->GetPos();
}

} // namespace Entity
