// Finds a way between two cells of the battle map with a bounded A* search, and lists the free cells around one.
// Path finders are pooled: take one, Init it, add its tile maps, and Init it again before giving it back.
#pragma once

#include "base/data/Shared.h"
#include "base/math/Vector.h"
#include "engine/scene/Ref.h"

#include <vector>

class Tilemap;

namespace Entity {

// A node of the search: a cell that it has met.
struct JGridF {
    int x = 0, y = 0;
    // The cost from the start, the estimate to the end, and their sum.
    int g = 0, h = 0, f = 0;
    int parent_x = 0, parent_y = 0;
};

class JPath {
public:
    // The costs of a straight and of a diagonal step.
    static constexpr int G = 10, G_DIA = 14;
    static constexpr Vec3 TILE_CENTER_OFFSET{0, 0.25f, 0};

    int MaxSearchCount = 100;
    // The last search ran for 90 rounds or more, whether it arrived or not.
    bool IsNoWay = false;
    // The result, from the first step on.
    std::vector<Vec2Int> paths;

    // Takes one from the pool.
    static Shared<JPath> Create();
    void Init();

    // Tiles that block. The first such map also turns cells into world positions, so there must be one.
    void AddMap(const Ref<Tilemap>& tilemap) { maps.push_back(tilemap); }
    // Tiles that can be stood on.
    void AddOpendMap(const Ref<Tilemap>& tilemap) { openedMaps.push_back(tilemap); }
    // Tiles that a flyer may cross but not land on.
    void AddUnreachableMap(const Ref<Tilemap>& tilemap) { unreachableMaps.push_back(tilemap); }
    bool HasTile(int x, int y) const;
    bool IsOpendTile(int x, int y) const;
    bool IsStandTile(int x, int y) const;
    Vec2Int CellAt(Vec3 position) const;

    // Cells nearer to the end than `range`, at 10 to a cell, are left out of the result. When the end is not reached,
    // the result leads to the cell that was looked at last.
    void Start(int x, int y, int toX, int toY, int range);
    // The list itself, which its user may shorten.
    std::vector<Vec3>& GetWorldPathes() { return worldPaths; }
    // How many cells the searches since Init have met.
    int CellsMet() const { return static_cast<int>(nodes.size()); }

    // The free cells of a square, without its centre, row by row. `isUnreachable` asks for those that a flyer may
    // land on.
    std::vector<Vec3> GetAroundTileWorldPos(int x, int y, int dist, bool isUnreachable = false,
                                            const std::vector<Vec2Int>& excepts = {}) const;
    // Only the square's right corner on the screen, free or not.
    std::vector<Vec3> GetAroundTileWorldFixedPos(int x, int y, int dist) const;

private:
    static int CalcGFrom(int fromX, int fromY, int toX, int toY);
    int CalcH(int x, int y) const;
    // Meets the cell, coming from `parent`, and gives the place of its node.
    int CreateGrid(int x, int y, const JGridF* parent);
    int TakeMostPromising();
    // True when the node is the end.
    bool Travel(int node);
    void GetEnableGrid(JGridF cur);
    void RecordWorldPathes(const JGridF& last);
    void PrependToResult(Vec2Int cell);
    Vec3 WorldPos(Vec2Int cell) const;

    int startX = 0, startY = 0, endX = 0, endY = 0;
    int minH = 0;
    std::vector<Ref<Tilemap>> maps, openedMaps, unreachableMaps;
    // Every cell met, in the order met; the places of those still to be travelled; and the one travelled last.
    std::vector<JGridF> nodes;
    std::vector<int> doing;
    int lastDone = -1;
    std::vector<Vec3> worldPaths;
};

} // namespace Entity
