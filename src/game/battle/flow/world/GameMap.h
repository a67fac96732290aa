// The ground of a wave: a set of named tile maps on one grid, below the root of the map's template (docs/battle.md).
// When it is created it turns raised and dug ground into walls and barriers; from then on it tells movement, missiles,
// drops and cameras where one can be.
#pragma once

#include "engine/tilemap/Tile.h"
#include "game/framework/Singleton.h"

class Tilemap;
class TilemapCollider;

class GameMap : public Singleton<GameMap> {
public:
    using Tilemaps = std::vector<Ref<Tilemap>>;

    Ref<SceneObject> StartPos, PortalPos;
    std::vector<Ref<SceneObject>> ExitPos;
    // The corners beyond which the camera does not look.
    Ref<SceneObject> minX, maxX, minY, maxY;
    Tile BaseColliderTile;
    // What is laid over the two kinds of dug ground. The "Test" ones win when they are set.
    Tile FillingTile_1, FillingTile_2, FillingTileTest_1, FillingTileTest_2;
    bool IsTestMap = false;

    Ref<Tilemap> NoVisitableTilemap, GroundBaseTilemap;

    Ref<Tilemap> GetGroundBaseTilemap() const { return GroundBaseTilemap; }
    Ref<Tilemap> GetGroundDetailTilemap() const { return groundDetail; }
    Ref<Tilemap> GetLevel1GroundTilemap() const { return raisedGround; }
    Ref<Tilemap> GetDiggedTilemap1() const { return dug1; }
    Ref<Tilemap> GetDiggedTilemap2() const { return dug2; }
    Ref<Tilemap> GetWallTimemap() const { return wall; }
    // The only one that a map may lack.
    Ref<Tilemap> GetWallForEnemyTimemap() const { return wallForEnemy; }
    Ref<Tilemap> GetNoVisitableTilemap() const { return NoVisitableTilemap; }
    Ref<Tilemap> GetNoVisitableGroundedTilemap() const { return noVisitableGrounded; }
    Ref<TilemapCollider> GetWallCollider() const;
    Ref<TilemapCollider> GetNoVisitableCollider() const;
    Ref<TilemapCollider> GetNoVisitableGroundedCollider() const;

    // What bars the way at that height. Flyers are stopped only by the edge of the map.
    Tilemaps GetNoVisitableTilemaps(float height = 0) const;
    Tilemaps GetWallTilemaps() const { return {wall}; }
    Tilemaps GetWallForEnemyTilemaps() const { return wallForEnemy ? Tilemaps{wallForEnemy} : Tilemaps{}; }
    Tilemaps GetVisitableTilemaps() const { return {GroundBaseTilemap, groundDetail}; }

    bool IsNoVisitablePos(Vec3 pos) const;
    bool IsOutOfMap(float x, float y) const;
    // Walls count too.
    bool IsUnreachableMapsMap(float x, float y) const;
    // The corners of distinct ground cells at most `range` cells away: free ones for as long as they last, then
    // blocked ones, and fewer than `cnt` when there are no more.
    std::vector<Vec3> GetRandomPosToReachable(Vec3 basePos, int cnt, int range) const;
    // The centre of a free cell at most that many cells away, or the position itself when there is none.
    Vec3 GetRandomDropPosition(Vec3 enemyPos, int randomDistance) const;
    Vec3 GetNearestExitPos(Vec3 pos) const;

    // Bars every cell without ground between the lowest and the highest corner, and one cell beyond.
    void SetNoVisitableTilesAuto();

private:
    void OnCreate() override;

    Ref<Tilemap> Layer(std::string_view name) const;
    void FindLayers();
    void RaiseWalls();
    void FillDugGround(Tilemap& dug, Tile filling);
    void AssignPhysicsLayers();
    bool BarsWalkers(Vec2Int cell) const;

    Ref<Tilemap> groundDetail, raisedGround, dug1, dug2, wall, wallForEnemy, noVisitableGrounded;
};
