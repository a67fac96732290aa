#include "content/maps/Terrain.h"

#include <cmath>
#include <utility>

#include "base/text/Format.h"

namespace {

constexpr int Side = Terrain::Extent * 2 + 1;
// How far the camera's corners lie past the floor, so that a walk brings a figure on the floor's edge, and the bar
// above it, clear of the HUD: past the extra skills' buttons, which stand down the right of the screen, or down its
// left for a player who holds the stick on the right; past the boss's gauge and name below the middle of the top; and
// past the special skills' row along the bottom. The HUD takes the most of the view at 16:9 and wider, where a view
// is 7.2 high. Where the floor and these margins are smaller than the view, the camera stays on their middle, and shows
// more.
constexpr float SideMargin = 2.6f, TopMargin = 2.8f, BottomMargin = 0.9f;
constexpr Vec2Int Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

int IndexOf(Vec2Int cell) {
    return (cell.X + Terrain::Extent) * Side + cell.Y + Terrain::Extent;
}

Vec2Int CellOf(int index) {
    return {index / Side - Terrain::Extent, index % Side - Terrain::Extent};
}

} // namespace

Vec2 CellCenter(Vec2Int cell) {
    return {float(cell.X - cell.Y) / 2, float(cell.X + cell.Y + 1) / 4};
}

Vec2Int CellAt(Vec2 position) {
    return {int(std::floor(position.Y * 2 + position.X)), int(std::floor(position.Y * 2 - position.X))};
}

void Layout::Mirror(Vec2 factor) {
    // The hero starts on the left whichever way the floor turns: the skill buttons stand over the right of the view.
    Start = Start * Vec2{std::abs(factor.X), factor.Y};
    Portal = Portal * factor;
    for (std::vector<Patch>* patches : {&Blocks, &Pits, &Paths})
        for (Patch& patch : *patches) {
            patch.Center = patch.Center * factor;
            if (factor.X != factor.Y) std::swap(patch.Cells.X, patch.Cells.Y);
        }
}

Bounds Layout::CameraCorners() const {
    return {{-HalfSize.X - SideMargin, -HalfSize.Y - BottomMargin}, {HalfSize.X + SideMargin, HalfSize.Y + TopMargin}};
}

Terrain::Terrain(Layout layout) : Plan(std::move(layout)), cells(Side * Side, Ground::Outside) {
    LayFloor();
    Paint(Plan.Paths, Ground::Path);
    Paint(Plan.Pits, Ground::Pit);
    Paint(Plan.Blocks, Ground::Block);
    FillNooks();
    RequireOpen(Plan.Start, "the start");
    RequireOpen(Plan.Portal, "the portal");
    RequireConnected();
}

Ground Terrain::At(Vec2Int cell) const {
    return std::abs(cell.X) > Extent || std::abs(cell.Y) > Extent ? Ground::Outside : cells[IndexOf(cell)];
}

bool Terrain::IsRoomy(Vec2Int cell) const {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            if (!IsOpen(cell + Vec2Int{x, y})) return false;
    return true;
}

void Terrain::RequireOpen(Vec2 position, const std::string& what) const {
    if (!IsOpen(CellAt(position))) Fail("{0} is not on open floor in the layout {1}", what, Plan.Name);
}

void Terrain::LayFloor() {
    const Vec2 half = Plan.HalfSize;
    for (int index = 0; index < Side * Side; ++index) {
        const Vec2 center = CellCenter(CellOf(index));
        const float x = std::abs(center.X), y = std::abs(center.Y);
        if (x <= half.X && y <= half.Y && x / 2 + y <= half.X / 2 + half.Y - Plan.Corner) cells[index] = Ground::Floor;
    }
}

void Terrain::Paint(const std::vector<Patch>& patches, Ground ground) {
    for (const Patch& patch : patches) {
        const Vec2Int size = patch.Cells;
        const Vec2Int first = CellAt(patch.Center - Vec2(float(size.X - size.Y) / 4, float(size.X + size.Y - 2) / 8));
        for (int x = 0; x < size.X; ++x)
            for (int y = 0; y < size.Y; ++y)
                if (const Vec2Int cell = first + Vec2Int{x, y}; IsInside(cell)) cells[IndexOf(cell)] = ground;
    }
}

// An obstacle at the jagged edge can shut in a single cell, which then becomes part of the surroundings.
void Terrain::FillNooks() {
    for (int index = 0; index < Side * Side; ++index) {
        if (cells[index] == Ground::Outside || !IsOpen(CellOf(index))) continue;
        bool hasWayOut = false;
        for (Vec2Int step : Steps)
            hasWayOut |= IsOpen(CellOf(index) + step);
        if (hasWayOut)
            openCells.push_back(CellOf(index));
        else
            cells[index] = Ground::Outside;
    }
}

void Terrain::RequireConnected() {
    std::vector<char> isReached(cells.size());
    std::vector<Vec2Int> reached{CellAt(Plan.Start)};
    isReached[IndexOf(reached[0])] = true;
    for (size_t next = 0; next < reached.size(); ++next)
        for (Vec2Int step : Steps)
            if (const Vec2Int cell = reached[next] + step;
                IsOpen(cell) && !std::exchange(isReached[IndexOf(cell)], true))
                reached.push_back(cell);

    for (Vec2Int cell : openCells)
        if (!isReached[IndexOf(cell)])
            Fail("the layout {0} is not connected: no way leads to {1} {2}", Plan.Name, CellCenter(cell).X,
                 CellCenter(cell).Y);
}
