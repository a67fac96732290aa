/*
 * Steers a missile towards an enemy and decides when to stop. On its first frame UpdateGuided
 * picks a target; while homing is on, it either pursues that target or, once it is lost, turns at
 * a fixed gentle rate. TargetDir is the shared state: looks at the target refresh it, and turning
 * reads it. Init must precede each launch, as it clears the lost flag and restores the turn rate.
 */
#include "game/battle/missiles/hero/bases/SeekingMissile.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/Targeting.h"

using Entity::GameConstant;

COMPONENT(SeekingMissile, Missile, IsGuided, StartTracingTime, EndTracingTime, UpdateTracingTime, EndTracingDistance,
          MaxRotationDegree, MaxRotationDegreeIncrease)

namespace {

constexpr float SightDistance = 30;
constexpr float LostTurnRate = 30;
constexpr float TurnRateGrowth = 1.2f;

} // namespace

void SeekingMissile::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    InitGuided();
}

void SeekingMissile::InitGuided() {
    ResetHoming();
    TracingTargetLost = false;
    CurMaxRotationDegree = MaxRotationDegree;
}

// Casts a circle towards the target and judges the first thing it meets among enemies and walls.
// Any enemy in front counts as clear sight, not just the target. Meeting nothing within
// SightDistance counts as no sight, even for those that see through walls.
bool SeekingMissile::HasClearSight() const {
    if (!Target) return false;
    const std::optional<CastHit> first = Physics::CircleCast(
        Position().XY(), CastRadius, Targeting::Direction(Position(), Targeting::AimPoint(*Target)), SightDistance,
        MaskOf(GameConstant::LayerEnemy, GameConstant::LayerWall, GameConstant::LayerWallMissile));
    return first && (SeesThroughWalls() || first->Collider->Tag() != "map_collider");
}

bool SeekingMissile::IsEnableGuidedTarget(const JEnemy& enemy) const {
    // Measured at the template's turn rate, however much the homing has sped up since.
    if (!enemy.IsAlive() || enemy.IsHide || MaxRotationDegree == 0 || !HasClearSight()) return false;
    // Half a turn takes 180 / rate seconds, and the path flown in that time is half the circle;
    // times 2 / Pi gives the diameter. At 180 degrees a second and speed 10 that is 10 * 2 / Pi,
    // about 6.4.
    const float turningDiameter = 180 / MaxRotationDegree * Speed * 2 / Pi;
    return Distance(Position().XY(), Targeting::AimPoint(enemy).XY()) > turningDiameter;
}

Ref<JEnemy> SeekingMissile::GetNearestEnemy() const {
    const auto isEligible = [&](const Ref<JEnemy>& enemy) { return IsEnableGuidedTarget(*enemy); };
    return Targeting::Nearest(Where(GameMgr::Instance->Enemies, isEligible), Position(), Targeting::Feet);
}

bool SeekingMissile::InitGuidedTarget() {
    const Ref<JEnemy> nearest = GetNearestEnemy();
    if (nearest) Target = nearest;
    return bool(nearest);
}

void SeekingMissile::UpdateGuided() {
    if (!IsGuided) return;
    if (state.IsFirstFrame()) InitGuidedTarget();
    if (IsHoming(state)) {
        if (TracingTargetLost)
            UpdateGuided_DirLostTarget();
        else
            Pursue();
        // Tested after the turn, so the frame that ends the homing still steers.
        StopHomingIfDone();
    }
    TracingTimer -= Time::Delta;
}

void SeekingMissile::Pursue() {
    // Between looks the missile goes on turning towards the last TargetDir, so a moving target can
    // slip away from it.
    if (Target && TakeLook()) UpdateGuided_Target();
    UpdateGuided_Dir();
}

void SeekingMissile::UpdateGuided_Target() {
    TargetDir = Targeting::SpatialDirection(Position(), Targeting::AimPoint(*Target));
}

void SeekingMissile::UpdateGuided_DirLostTarget() {
    SetDir(Steered(Dir, LostTurnRate));
}

// Needs a target; StopHomingIfDone tests for one first.
bool SeekingMissile::IsCloseToTarget() const {
    return (Targeting::AimPoint(*Target) - Position()).Length() <= EndTracingDistance;
}

void SeekingMissile::StopHomingIfDone() {
    if (!Target || IsCloseToTarget() || HasReached(EndTracingTime)) IsTracingOn = false;
}

void SeekingMissile::UpdateTurnRate() {
    if (!MaxRotationDegreeIncrease) return;
    if (RotationDegreeChangeTimer <= 0) {
        // The growth compounds: 100 becomes 120, then 144. InitGuided undoes it at the next
        // launch.
        CurMaxRotationDegree *= TurnRateGrowth;
        RotationDegreeChangeTimer = 1;
    }
    RotationDegreeChangeTimer -= Time::Delta;
}

bool SeekingMissile::HasLivingTarget() const {
    return Target && Target->Hp() >= 1;
}
