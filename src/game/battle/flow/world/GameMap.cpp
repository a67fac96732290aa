/*
 * Turns the painted layers of a map into barrier and wall tiles once, on creation, and afterwards
 * answers questions about positions from those tiles. A query converts a world position to a cell
 * and looks that cell up, so its answer is as good as the tiles laid before it. NoVisitableTilemap
 * holds the outer barrier and noVisitableGrounded the obstacles inside; walkers heed both.
 * SetNoVisitableTilesAuto stands apart from creation and rebuilds the outer barrier from the
 * ground.
 */
#include "game/battle/flow/world/GameMap.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider.h"
#include "game/battle/entities/GameConstant.h"

COMPONENT(GameMap, Component, StartPos, PortalPos, ExitPos, minX, maxX, minY, maxY, BaseColliderTile, FillingTile_1,
          FillingTile_2, FillingTileTest_1, FillingTileTest_2, IsTestMap)

namespace {

// One cell straight up the screen: where the top of a block is drawn, and where shots fly over its foot.
constexpr Vec2Int Above{1, 1};

// In order of x, then y.
std::vector<Vec2Int> CellsBetween(Vec2Int low, Vec2Int high) {
    // Both ends are included: (0,0) to (1,1) gives four cells. A high corner below the low one
    // gives none.
    std::vector<Vec2Int> cells;
    for (int x = low.X; x <= high.X; ++x)
        for (int y = low.Y; y <= high.Y; ++y)
            cells.push_back({x, y});
    return cells;
}

// A square with the centre in it: range 2 gives 5 x 5 = 25 cells.
std::vector<Vec2Int> CellsAround(Vec2Int center, int range) {
    return CellsBetween(center - Vec2Int{range, range}, center + Vec2Int{range, range});
}

// Needs a list that is not empty. The cell leaves the list, so repeated draws never give the same
// one twice.
Vec2Int TakeAny(std::vector<Vec2Int>& cells) {
    const int index = Random::Range(0, Count(cells));
    const Vec2Int cell = cells[index];
    RemoveAt(cells, index);
    return cell;
}

} // namespace

// The layers must be found first, since the later steps write through them. A cell dug in both
// layers ends up with the second filling.
void GameMap::OnCreate() {
    Singleton::OnCreate();
    SetPosition({0, 0, -1});
    FindLayers();
    RaiseWalls();
    FillDugGround(*dug1, FillingTileTest_1 ? FillingTileTest_1 : FillingTile_1);
    FillDugGround(*dug2, FillingTileTest_2 ? FillingTileTest_2 : FillingTile_2);
    AssignPhysicsLayers();
}

Ref<Tilemap> GameMap::Layer(std::string_view name) const {
    const Ref<SceneObject> child = Object().Find(name);
    if (!child) Fail("the map {0} has no tile map \"{1}\"", Object().Name, name);
    return child->GetComponent<Tilemap>();
}

void GameMap::FindLayers() {
    GroundBaseTilemap = Layer("ground_base");
    groundDetail = Layer("ground_detail");
    raisedGround = Layer("level1_ground");
    dug1 = Layer("ground_digged_1");
    dug2 = Layer("ground_digged_2");
    wall = Layer("wall");
    NoVisitableTilemap = Layer("no_visitable");
    noVisitableGrounded = Layer("no_visitable_grounded");
    // Asked for beforehand, because Layer fails on a missing child and this one is optional.
    if (Object().Find("wall_for_enemy")) wallForEnemy = Layer("wall_for_enemy");
}

// A raised cell at (4,7) bars walkers at (4,7) and puts its wall at (5,8).
void GameMap::RaiseWalls() {
    for (Vec2Int cell : raisedGround->FilledCells()) {
        noVisitableGrounded->SetTile(cell, BaseColliderTile);
        wall->SetTile(cell + Above, BaseColliderTile);
    }
}

// The filling makes the dug cell count as ground in later queries, while the barrier goes one cell
// up: a cell dug at (4,7) bars (5,8). The dug layer is then hidden, but keeps its tiles.
void GameMap::FillDugGround(Tilemap& dug, Tile filling) {
    for (Vec2Int cell : dug.FilledCells()) {
        GroundBaseTilemap->SetTile(cell, filling);
        groundDetail->SetTile(cell, {});
        noVisitableGrounded->SetTile(cell + Above, BaseColliderTile);
    }
    dug.Object().SetActive(false);
}

void GameMap::AssignPhysicsLayers() {
    using Entity::GameConstant;
    wall->Object().Layer = GameConstant::LayerWall;
    if (wallForEnemy) wallForEnemy->Object().Layer = GameConstant::LayerWallForEnemy;
    NoVisitableTilemap->Object().Layer = GameConstant::LayerNoVisitable;
    noVisitableGrounded->Object().Layer = GameConstant::LayerNoVisitableGrounded;
}

Ref<TilemapCollider> GameMap::GetWallCollider() const {
    return wall->GetComponent<TilemapCollider>();
}

Ref<TilemapCollider> GameMap::GetNoVisitableCollider() const {
    return NoVisitableTilemap->GetComponent<TilemapCollider>();
}

Ref<TilemapCollider> GameMap::GetNoVisitableGroundedCollider() const {
    return noVisitableGrounded->GetComponent<TilemapCollider>();
}

GameMap::Tilemaps GameMap::GetNoVisitableTilemaps(float height) const {
    return height > 0 ? Tilemaps{NoVisitableTilemap} : Tilemaps{NoVisitableTilemap, noVisitableGrounded};
}

// One cell index serves both layers because they share a grid. Walls are not asked about here.
bool GameMap::BarsWalkers(Vec2Int cell) const {
    return NoVisitableTilemap->HasTile(cell) || noVisitableGrounded->HasTile(cell);
}

bool GameMap::IsNoVisitablePos(Vec3 pos) const {
    return BarsWalkers(NoVisitableTilemap->WorldToCell(pos));
}

// Rests on the tiles of the outer barrier alone, not on the camera corners.
bool GameMap::IsOutOfMap(float x, float y) const {
    return NoVisitableTilemap->HasTile(NoVisitableTilemap->WorldToCell({x, y}));
}

bool GameMap::IsUnreachableMapsMap(float x, float y) const {
    const Vec2Int cell = NoVisitableTilemap->WorldToCell({x, y});
    return BarsWalkers(cell) || wall->HasTile(cell);
}

// The base position's own cell may be drawn too. With 3 free and 4 blocked cells, a count of 5
// gives the 3 free ones and 2 of the blocked.
std::vector<Vec3> GameMap::GetRandomPosToReachable(Vec3 basePos, int cnt, int range) const {
    std::vector<Vec2Int> free, blocked;
    for (Vec2Int cell : CellsAround(GroundBaseTilemap->WorldToCell(basePos), range))
        if (GroundBaseTilemap->HasTile(cell)) (BarsWalkers(cell) ? blocked : free).push_back(cell);

    std::vector<Vec3> positions;
    while (Count(positions) < cnt && !(free.empty() && blocked.empty()))
        positions.push_back(GroundBaseTilemap->CellToWorld(TakeAny(free.empty() ? blocked : free)));
    return positions;
}

// The enemy's own cell is left out, and a detail tile is ground enough even without a base tile.
Vec3 GameMap::GetRandomDropPosition(Vec3 enemyPos, int randomDistance) const {
    const Vec2Int center = GroundBaseTilemap->WorldToCell(enemyPos);
    std::vector<Vec2Int> free = Where(CellsAround(center, randomDistance), [&](Vec2Int cell) {
        return cell != center && !BarsWalkers(cell) &&
               (GroundBaseTilemap->HasTile(cell) || groundDetail->HasTile(cell));
    });
    return free.empty() ? enemyPos : GroundBaseTilemap->CellCenter(TakeAny(free));
}

// Needs at least one exit. Depth is left out of the comparison, and on a tie the earlier exit
// stays.
Vec3 GameMap::GetNearestExitPos(Vec3 pos) const {
    Vec3 nearest = At(ExitPos, 0)->Position();
    for (const Ref<SceneObject>& exit : ExitPos)
        if (Distance(exit->Position().XY(), pos.XY()) < Distance(nearest.XY(), pos.XY())) nearest = exit->Position();
    return nearest;
}

// Tiles painted on the barrier by hand are lost. One step up the screen adds one to both x and y,
// so two corners are enough to span the area. With corners at (0,0) and (9,9) the loop runs from
// -1 to 10 on both axes, 144 cells.
void GameMap::SetNoVisitableTilesAuto() {
    Tilemap& barrier = *NoVisitableTilemap;
    barrier.ClearAllTiles();
    const Vec2Int bottom = barrier.WorldToCell(minY->Position()), top = barrier.WorldToCell(maxY->Position());
    for (Vec2Int cell : CellsBetween(bottom - Above, top + Above))
        if (!GroundBaseTilemap->HasTile(cell)) barrier.SetTile(cell, BaseColliderTile);
}
