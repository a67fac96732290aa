/*
 * Collides shapes and sweeps with the filled cells of the tile map on the same object. Overlaps
 * tests single cells near the shape, while Intercept runs against the traced outlines, in which
 * edges between neighbouring cells do not appear. The outlines are cached in world space and
 * traced again when OutlineVersion differs from the version they were made for.
 */
#include "engine/tilemap/TilemapCollider.h"

#include "engine/scene/Reflect.h"
#include "engine/tilemap/Outline.h"
#include "engine/tilemap/Tilemap.h"

#include <algorithm>

COMPONENT(TilemapCollider, Collider)

namespace {

Vec2 GridPoint(Vec2Int point) {
    return {static_cast<float>(point.X), static_cast<float>(point.Y)};
}

Shape ShapeOf(const CellRange& cells, const Affine& gridToWorld) {
    // Max is the last cell and not its far corner, hence the added one: cell 2 alone spans 2 to 3.
    return Shape::Box({GridPoint(cells.Min), GridPoint(cells.Max + Vec2Int{1, 1})}, gridToWorld);
}

} // namespace

const Tilemap& TilemapCollider::Map() const {
    if (!map) map = GetComponent<Tilemap>();
    return *map;
}

Shape TilemapCollider::WorldShape() const {
    return ShapeOf(Map().CellBounds(), Map().GridToWorld());
}

bool TilemapCollider::Overlaps(const Shape& shape) const {
    const Tilemap& tiles = Map();
    const CellRange near = tiles.CellsCovering(shape.Extent());
    for (int x = near.Min.X; x <= near.Max.X; ++x)
        for (int y = near.Min.Y; y <= near.Max.Y; ++y)
            if (tiles.HasTile({x, y}) && ShapeOf({{x, y}, {x, y}}, tiles.GridToWorld()).Overlaps(shape)) return true;
    return false;
}

std::optional<Impact> TilemapCollider::Intercept(const Sweep& sweep) const {
    std::optional<Impact> nearest;
    for (const Outline& outline : Outlines())
        for (size_t i = 0; i < outline.size(); ++i)
            KeepNearer(nearest, sweep.AgainstEdge(outline[i], outline[(i + 1) % outline.size()]));
    // A sweep that starts in a filled cell may meet no edge at all. It is given an impact at zero
    // distance that faces back along its direction.
    if (Map().HasTile(Map().WorldToCell(sweep.Origin))) KeepNearer(nearest, Impact{0, sweep.Origin, -sweep.Direction});
    return nearest;
}

std::span<const Collider::Outline> TilemapCollider::Outlines() const {
    // tracedVersion is empty at first, so the first call traces even at version 0. The returned
    // span views `outlines` and does not outlast the next trace.
    if (tracedVersion == OutlineVersion()) return outlines;
    tracedVersion = OutlineVersion();
    outlines.clear();
    // An empty map has a box from (0, 0) to (0, 0). The version is already noted, so the empty
    // result is cached as well.
    if (WorldShape().IsFlat()) return outlines;

    const Affine gridToWorld = Map().GridToWorld();
    for (const std::vector<Vec2Int>& corners : TraceOutlines(Map().FilledCells())) {
        Outline& outline = outlines.emplace_back();
        for (Vec2Int corner : corners)
            outline.push_back(gridToWorld.Point(GridPoint(corner)));
        // Mirroring turns counter-clockwise loops clockwise. Reversing them puts the cells back on
        // the left of each edge.
        const bool isMirrored = Cross(gridToWorld.AxisX, gridToWorld.AxisY) < 0;
        if (isMirrored) std::ranges::reverse(outline);
    }
    return outlines;
}

// The sum covers both edits and moves, as the cached points depend on the cells and on the
// transform.
uint32_t TilemapCollider::OutlineVersion() const {
    return Map().Version() + Object().TransformVersion();
}
