/*
 * Answers questions about map tiles through a path finder, which the constructor fills with the
 * tilemaps that bar the way at a height and those that are open, and the destructor gives to the
 * pool.
 */
#include "game/battle/missiles/GroundSurvey.h"

#include "game/battle/entities/Pools.h"
#include "game/battle/flow/world/GameMap.h"

GroundSurvey::GroundSurvey(float height) {
    // The map must exist by now, as its instance is used unchecked.
    const GameMap& map = *GameMap::Instance;
    path = Entity::JPath::Create();
    path->Init();
    for (const Ref<Tilemap>& tilemap : map.GetNoVisitableTilemaps(height))
        path->AddMap(tilemap);
    for (const Ref<Tilemap>& tilemap : map.GetVisitableTilemaps())
        path->AddOpendMap(tilemap);
}

GroundSurvey::~GroundSurvey() {
    path->Init();
    Entity::JPathPool::Push(path);
}

Vec2Int GroundSurvey::CellAt(Vec3 position) const {
    return path->CellAt(position);
}

bool GroundSurvey::IsFree(Vec3 position) const {
    const Vec2Int cell = CellAt(position);
    // Both tests are needed: a cell with no tile in either set is not barred, but not open either.
    return !path->HasTile(cell.X, cell.Y) && path->IsOpendTile(cell.X, cell.Y);
}

std::vector<Vec3> GroundSurvey::FreeTilesAround(Vec3 position, int tiles, const std::vector<Vec2Int>& excepts) const {
    const Vec2Int cell = CellAt(position);
    return path->GetAroundTileWorldPos(cell.X, cell.Y, tiles, false, excepts);
}

std::vector<Vec3> GroundSurvey::FixedTileFrom(Vec3 position, int tiles) const {
    const Vec2Int cell = CellAt(position);
    return path->GetAroundTileWorldFixedPos(cell.X, cell.Y, tiles);
}
