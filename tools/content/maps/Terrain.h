// The ground of one map: which of its cells are open floor, blocks and pits, and where a walker can get to.
#pragma once

#include <string>
#include <vector>

#include "base/math/Vector.h"

// A rectangle of cells, Cells.X of them up to the right and Cells.Y up to the left, around a point of the world.
struct Patch {
    Vec2 Center;
    Vec2Int Cells;
};

// A floor plan of maps/layouts.xml. Lengths are world units from the middle of the map.
struct Layout {
    std::string Name, Group;
    Vec2 HalfSize;
    // How much height each corner loses to a cut along the grid.
    float Corner = 0;
    Vec2 Start, Portal;
    std::vector<Patch> Blocks, Pits, Paths;

    void Mirror(Vec2 factor);
    // The box that the camera's corners mark: its middle goes no nearer to an edge than half its view.
    Bounds CameraCorners() const;
};

enum class Ground { Outside, Floor, Path, Block, Pit };

// One cell straight up the screen.
inline constexpr Vec2Int Above{1, 1};

Vec2 CellCenter(Vec2Int cell);
Vec2Int CellAt(Vec2 position);

class Terrain {
public:
    // No cell lies further from the origin than this on either axis.
    static constexpr int Extent = 32;

    // Throws when a walker could not get from the start to all of the floor and to the portal.
    explicit Terrain(Layout layout);

    const Layout Plan;

    Ground At(Vec2Int cell) const;
    bool IsInside(Vec2Int cell) const { return At(cell) != Ground::Outside; }
    bool IsOpen(Vec2Int cell) const { return At(cell) == Ground::Floor || At(cell) == Ground::Path; }
    // Open, as are its eight neighbours.
    bool IsRoomy(Vec2Int cell) const;
    const std::vector<Vec2Int>& OpenCells() const { return openCells; }
    // Throws unless a walker can stand there.
    void RequireOpen(Vec2 position, const std::string& what) const;

private:
    void LayFloor();
    void Paint(const std::vector<Patch>& patches, Ground ground);
    void FillNooks();
    void RequireConnected();

    std::vector<Ground> cells;
    std::vector<Vec2Int> openCells;
};
