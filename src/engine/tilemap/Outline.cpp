#include "engine/tilemap/Outline.h"

#include <set>

namespace {

// Counter-clockwise, so that the next heading is a left turn.
constexpr Vec2Int Headings[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// Where each side of a cell starts.
constexpr Vec2Int SideStarts[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The side of a cell that runs along a heading.
struct Side {
    int X, Y, Heading;

    Vec2Int Cell() const { return {X, Y}; }
    auto operator<=>(const Side&) const = default;
};

Side SideOf(Vec2Int cell, int heading) {
    return {cell.X, cell.Y, heading % 4};
}

Vec2Int Across(const Side& side) {
    return side.Cell() - Headings[(side.Heading + 1) % 4];
}

std::set<Side> BorderSides(const std::vector<Vec2Int>& cells) {
    std::set<Side> sides;
    for (Vec2Int cell : cells)
        for (int heading = 0; heading < 4; ++heading)
            if (const Side side = SideOf(cell, heading); !sides.erase(SideOf(Across(side), heading + 2)))
                sides.insert(side);
    return sides;
}

// Turning left first keeps cells that meet only at a corner in loops of their own.
Side Following(const Side& side, const std::set<Side>& border) {
    const Vec2Int step = Headings[side.Heading];
    if (const Side left = SideOf(side.Cell(), side.Heading + 1); border.contains(left)) return left;
    if (const Side ahead = SideOf(side.Cell() + step, side.Heading); border.contains(ahead)) return ahead;
    return SideOf(Across(side) + step, side.Heading + 3);
}

} // namespace

std::vector<std::vector<Vec2Int>> TraceOutlines(const std::vector<Vec2Int>& cells) {
    const std::set<Side> border = BorderSides(cells);
    std::set<Side> untraced = border;
    std::vector<std::vector<Vec2Int>> loops;
    while (!untraced.empty()) {
        std::vector<Vec2Int>& corners = loops.emplace_back();
        for (Side side = *untraced.begin(); untraced.erase(side);) {
            const Side next = Following(side, border);
            if (next.Heading != side.Heading) corners.push_back(next.Cell() + SideStarts[next.Heading]);
            side = next;
        }
    }
    return loops;
}
