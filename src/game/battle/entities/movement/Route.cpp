/*
 * Plans a way with a pooled path finder and steers a walker along its waypoints. The order is
 * ResetFor, Search, then Aim; after each arrival the owner drops the waypoint and aims again.
 */
#include "game/battle/entities/movement/Route.h"

#include "base/data/Lists.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/world/GameMap.h"

namespace Entity {

JPath& Route::Reset() {
    // Borrowed once and kept for later searches until Release.
    if (!MyPath) MyPath = JPath::Create();
    MyPath->Init();
    return *MyPath;
}

JPath& Route::ResetFor(const JEnemy& walker) {
    JPath& path = Reset();
    for (const Ref<Tilemap>& tilemap : GameMap::Instance->GetNoVisitableTilemaps(walker.Height))
        path.AddMap(tilemap);
    return path;
}

void Route::Search(const JEnemy& walker, Vec3 goal, int range) {
    const Vec2Int from = MyPath->CellAt(walker.GetPos()), to = MyPath->CellAt(goal);
    MyPath->Start(from.X, from.Y, to.X, to.Y, range);
}

void Route::Plan(const JEnemy& walker, Vec3 goal, int range) {
    ResetFor(walker);
    Search(walker, goal, range);
}

void Route::Release() {
    if (!MyPath) return;
    // Cleared first, so that the pooled finder does not hold on to the tile maps.
    MyPath->Init();
    JPathPool::Push(MyPath);
    MyPath = nullptr;
}

int Route::WaypointCount() const {
    return MyPath ? Count(MyPath->GetWorldPathes()) : 0;
}

void Route::DropWaypoint() {
    if (WaypointCount() > 0) RemoveAt(MyPath->GetWorldPathes(), 0);
}

bool Route::Aim(JEnemy& walker) {
    if (WaypointCount() == 0) return false;
    AimAt(walker, MyPath->GetWorldPathes().front());
    return true;
}

void Route::AimAt(JEnemy& walker, Vec3 point) {
    CurTargetPos = point;
    // Forgets the distance to the previous point, which could make the new one count as reached at
    // once.
    lastDistance = __builtin_inff();
    heading = (point - walker.GetPos()).XY();
    walker.SetDir((point - walker.GetPos()).Normalized().XY());
}

bool Route::IsArrived(Vec3 position) {
    const float distance = Distance(position.XY(), CurTargetPos.XY());
    // A fast walker may step over the point: distances of 0.3, 0.1 and 0.2 on successive calls
    // give true on the third.
    if (distance == 0 || distance > lastDistance) return true;
    lastDistance = distance;
    return false;
}

bool Route::HasPassed(Vec3 position) const {
    return Dot(heading, (CurTargetPos - position).XY()) < 0;
}

} // namespace Entity
