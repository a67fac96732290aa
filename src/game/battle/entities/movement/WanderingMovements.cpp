/*
 * Movements that pick a free cell near a centre and either walk or jump to it. Wander is the
 * walkers' shared step: it plans on the first frame, uses up the waypoints one by one and renews
 * the touch flags, from which UpdateMovement then chooses its answer. The teleporting ones wait
 * out the phase and jump at its end. Cells are looked up through the finder's blocking maps, so
 * ResetFor comes before each choice of cells.
 */
#include "game/battle/entities/movement/WanderingMovements.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/movement/JPath.h"
#include "game/battle/flow/world/GameMap.h"

namespace Entity {
namespace {

constexpr int MostSuppressedAttacks = 2;
constexpr float SummonerLookoutRange = 25;

// The path must already have its blocking maps, because CellAt reads the first of them.
std::vector<Vec3> FreeCellsAround(JPath& path, Vec3 center, int radius, bool isForFlyer = false) {
    for (const Ref<Tilemap>& ground : GameMap::Instance->GetVisitableTilemaps())
        path.AddOpendMap(ground);
    const Vec2Int cell = path.CellAt(center);
    return path.GetAroundTileWorldPos(cell.X, cell.Y, radius, isForFlyer);
}

void ForbidLandingOnObstacles(JPath& path) {
    const GameMap& map = *GameMap::Instance;
    for (const auto& obstacles : {map.GetNoVisitableTilemaps(), map.GetWallTilemaps(), map.GetWallForEnemyTilemaps()})
        for (const Ref<Tilemap>& tilemap : obstacles)
            path.AddUnreachableMap(tilemap);
}

// The last one is taken only when it is the only one.
std::optional<Vec3> PickAnyButLast(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    return points[Random::Range(0, Count(points) - 1)];
}

} // namespace

Vec3 Wandering::Center() const {
    // A free wanderer may drift ever farther, as each choice is centred on where it stands; the
    // others stay within reach of OrgPos.
    return manner.Freely ? Parent->GetPos() : OrgPos;
}

std::optional<Vec3> Wandering::PickDestination() {
    return PickAnyButLast(FreeCellsAround(route.ResetFor(*Parent), Center(), TruncateToInt(Value_2)));
}

Vec3 Wandering::RestingPoint() const {
    return Parent->GetPos();
}

void Wandering::Wander() {
    if (IsFirstFrame()) {
        TargetWasTouched = false;
        SetNextTargetPos();
        RefreshTarget();
    }
    if (route.IsArrived(Parent->GetPos())) {
        route.DropWaypoint();
        // A lazy one walks a single way and then rests until the phase ends.
        if (route.WaypointCount() == 0 && !manner.Lazy) SetNextTargetPos();
        RefreshTarget();
    }
    UpdateTargetTouched();
}

void Wandering::SetNextTargetPos() {
    // A range of 0 keeps the destination itself in the path. With no destination there is no
    // search, and the finder, already reset, has no waypoints left.
    if (const std::optional<Vec3> destination = PickDestination()) route.Search(*Parent, *destination, 0);
}

void Wandering::RefreshTarget() {
    if (!route.Aim(*Parent)) route.CurTargetPos = RestingPoint();
}

MovementResult Movement_Around::UpdateMovement() {
    Wander();
    if (IsTriggered()) return MovementResult::trigger;
    // With a trigger, a touch does not cut the phase short.
    if (!HasTrigger() && IsProvoked()) return StopWith(MovementResult::attack);
    if (timer < ForcedMovementTime()) return WalkUnlessRooted();
    // SliceDaikon goes past the out-of-reach test and leaves its count alone.
    return StopWith(SliceDaikon ? MovementResult::attack : AttackUnlessOutOfReach());
}

std::optional<Vec3> Movement_Around::PickDestination() {
    JPath& path = route.ResetFor(*Parent);
    const bool flies = Parent->Height > 0;
    if (flies) ForbidLandingOnObstacles(path);
    const std::vector<Vec3> candidates = FreeCellsAround(path, Center(), TruncateToInt(Value_2), flies);
    if (candidates.empty()) return {};
    // The upper bound is exclusive, so here the last candidate can be drawn too, unlike in
    // PickAnyButLast.
    return candidates[Random::Range(0, Count(candidates))];
}

// A flyer would rather not attack from where the hero cannot get at it.
MovementResult Movement_Around::AttackUnlessOutOfReach() {
    const Vec3 position = Parent->GetPos();
    // Holds back at most two attacks in a row: three touching phases that end over unreachable
    // ground give idle, idle, attack, and the count starts again. A phase that ends elsewhere or
    // without a touch also resets it.
    if (TargetIsTouching && suppressAttackCount < MostSuppressedAttacks &&
        GameMap::Instance->IsUnreachableMapsMap(position.X, position.Y)) {
        ++suppressAttackCount;
        return MovementResult::idle;
    }
    suppressAttackCount = 0;
    return TargetIsTouching ? MovementResult::attack : MovementResult::idle;
}

MovementResult Movement_SummonerAround::UpdateMovement() {
    Wander();
    if (IsTriggered()) return MovementResult::trigger_summoner;
    if (!HasTrigger() && IsProvoked()) return StopWith(MovementResult::attack);
    return UpdateMovementTime() ? WalkUnlessRooted() : EndPhase();
}

void Movement_SummonerAround::UpdateTargetTouched() {
    // Chosen anew before the touch test, which measures the distance to Target.
    Parent->Target = Parent->GetNearestEnemy(SummonerLookoutRange);
    Wandering::UpdateTargetTouched();
}

void Teleporting::ChooseLanding(const std::vector<Vec3>& candidates) {
    curTargetPos = PickAnyButLast(candidates);
}

MovementResult Movement_AroundTeleport::UpdateMovement() {
    TargetIsTouching = false;
    if (IsFirstFrame()) {
        TargetWasTouched = false;
        JPath& path = route.ResetFor(*Parent);
        // Listed once and reused in later phases, since OrgPos is the centre rather than the
        // walker. The radius is at least 1 because the centre cell is left out, so 0 would give no
        // cells.
        if (!hasCandidates) worldPosCandidates = FreeCellsAround(path, OrgPos, Max(1, TruncateToInt(Value_2)));
        hasCandidates = true;
        ChooseLanding(worldPosCandidates);
    }
    UpdateTargetTouched();
    // Answers `moving` without calling Walk: the phase is only a wait before the jump.
    if (UpdateMovementTime()) return MovementResult::moving;
    if (curTargetPos) Parent->Holder().SetPosition(*curTargetPos);
    // The touch was measured before the jump, so an attack can follow even if the landing is out
    // of Sight.
    return EndPhase();
}

MovementResult Movement_TracingTeleport::UpdateMovement() {
    TargetIsTouching = false;
    if (IsFirstFrame()) TargetWasTouched = false;
    UpdateTargetTouched();
    if (UpdateMovementTime()) return MovementResult::moving;
    // It is measured before the jump.
    const bool isTouching = TargetIsTouching;
    Parent->Stop();
    // Listed anew for each jump, because the target may have moved.
    worldPosCandidates = FreeCellsAround(route.ResetFor(*Parent), Parent->Target->GetPos(true), Max(1, AttackRange));
    ChooseLanding(worldPosCandidates);
    // Without a free cell it stays where it is, and the phase ends all the same.
    if (curTargetPos) Parent->Holder().SetPosition(*curTargetPos);
    return SliceDaikon || isTouching ? MovementResult::attack : MovementResult::idle;
}

} // namespace Entity
