/*
 * Converts between world positions and the cells of a diamond grid, and draws the tiles that may
 * be in view. A flat map draws all its rows in its own Draw; a raised one leaves that to TileRow
 * drawables, one per row, which UpdateRows creates and renumbers as the map grows. Both ways end
 * in DrawRows. Edits raise a version by which others can tell that the cells have changed.
 */
#include "engine/tilemap/Tilemap.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

#include <algorithm>
#include <cmath>

// Stands for one row of a raised map in the drawing order.
class TileRow : public Drawable {
public:
    Ref<Tilemap> Map;
    int Number = 0;

    float SortY() const override { return Map ? Map->CellCenter({Number, 0}).Y + Map->SortOffset : 0; }
    void Draw(DrawList& list) override {
        if (Map && Map->IsShown() && Map->Raised) Map->DrawRows(list, Number, Number);
    }
};

namespace {

// A step in x goes 0.5 right and 0.25 up, a step in y 0.5 left and 0.25 up. Grid point (2, 1) lies
// at (0.5, 0.75), and cells with the same x + y have centres of the same height.
constexpr Affine GridToLocal{{0.5f, 0.25f}, {-0.5f, 0.25f}, {}};
// Keeps a wild position from overflowing a cell's coordinates.
constexpr float FarthestCell = 1e6f;
// A cell's own corner belongs to it, whichever way the arithmetic rounds.
constexpr float CornerSlack = 1e-4f;

Vec2 GridPoint(Vec2Int cell, float within) {
    return {static_cast<float>(cell.X) + within, static_cast<float>(cell.Y) + within};
}

int CellIndex(float coordinate) {
    // A corner that comes out as 2.99999 still lands in cell 3. fmax passes over a NaN, which
    // becomes -FarthestCell instead of reaching the cast.
    return static_cast<int>(std::floor(std::fmin(std::fmax(coordinate + CornerSlack, -FarthestCell), FarthestCell)));
}

Vec2Int CellAt(Vec2 gridPoint) {
    return {CellIndex(gridPoint.X), CellIndex(gridPoint.Y)};
}

bool ReadCellsFromText(SceneObject& object, std::string_view name, std::string_view value) {
    if (name != "text") return false;
    Tilemap& map = *object.GetComponent<Tilemap>();
    const ComponentType::Place cells = ComponentType::Of(map).FindField(map, "cells");
    cells.Declaration->Type->Parse(cells.Address, value);
    return true;
}

} // namespace

COMPONENT(Tilemap, Drawable, Raised, cells)
COMPONENT(TileRow, Drawable)
ELEMENT(tilemap, .Components = {"Tilemap"}, .SetAttribute = ReadCellsFromText)

Affine Tilemap::GridToWorld() const {
    return Object().WorldTransform() * GridToLocal;
}

Vec2Int Tilemap::WorldToCell(Vec3 position) const {
    return CellAt(GridToWorld().Inverse().Point(position.XY()));
}

Vec3 Tilemap::CellToWorld(Vec2Int cell) const {
    return {GridToWorld().Point(GridPoint(cell, 0)), Position().Z};
}

Vec3 Tilemap::CellCenter(Vec2Int cell) const {
    return {GridToWorld().Point(GridPoint(cell, 0.5f)), Position().Z};
}

// An upright box is slanted in grid space, so all four corners count. With an identity transform,
// (0, 0) to (1, 1) maps to (0, 0), (3, 1), (2, 2) and (1, -1), which gives cells (0, -1) to (3,
// 2). Where the area misses the used cells, Min exceeds Max on an axis and a loop over the range
// does nothing.
CellRange Tilemap::CellsCovering(const Bounds& area) const {
    const Affine worldToGrid = GridToWorld().Inverse();
    CellRange range;
    for (Vec2 corner : {area.Min, area.Max, Vec2(area.Min.X, area.Max.Y), Vec2(area.Max.X, area.Min.Y)})
        range.Include(CellAt(worldToGrid.Point(corner)));
    const CellRange& used = CellBounds();
    return {{std::max(range.Min.X, used.Min.X), std::max(range.Min.Y, used.Min.Y)},
            {std::min(range.Max.X, used.Max.X), std::min(range.Max.Y, used.Max.Y)}};
}

void Tilemap::SetTile(Vec2Int cell, Tile tile) {
    cells.Set(cell, tile);
    ++version;
}

void Tilemap::ClearAllTiles() {
    cells = {};
    ++version;
}

void Tilemap::OnCreate() {
    if (!Raised && Layer == SortingLayer::Auto) Layer = SortingLayer::Background;
}

void Tilemap::UpdateRows() {
    if (!Raised) return;
    const CellRange& used = CellBounds();
    int number = used.Min.X + used.Min.Y;
    // Numbers run from the sum of Min to the sum of Max: cells (0, 0) to (2, 3) need the six rows
    // 0 to 5. An empty map ends at -2 and gets none.
    while (std::ssize(rows) <= used.Max.X + used.Max.Y - number)
        rows.push_back(SceneObject::Create("row", Object())->AddComponent<TileRow>());
    // All rows are renumbered, since a tile set below the old Min shifts the first number. Rows
    // beyond the last number find no cells to draw.
    for (const Ref<TileRow>& row : rows) {
        row->Map = this;
        row->Number = number++;
        row->Layer = Layer;
        row->Order = Order;
    }
}

void Tilemap::Draw(DrawList& list) {
    const CellRange& used = CellBounds();
    if (!Raised) DrawRows(list, used.Min.X + used.Min.Y, used.Max.X + used.Max.Y);
}

void Tilemap::DrawRows(DrawList& list, int first, int last) const {
    const Bounds view = list.CurrentView().WorldBounds();
    const Vec2 scale = Object().WorldScale().XY();
    // A picture covers its centre plus Reach, so the centres that matter lie from view.Min -
    // Reach.Max to view.Max - Reach.Min. With a view from 0 to 10 and a reach of -1 to 2, that is
    // -2 to 11.
    const CellRange near = CellsCovering({view.Min - cells.Reach().Max * scale, view.Max - cells.Reach().Min * scale});
    list.SetTransform(Object().WorldTransform());
    // Higher rows lie further up the screen and go first, so that nearer ones overlap them.
    for (int row = last; row >= first; --row) {
        // Keeps y = row - x inside the range too: in row 5 with y from 1 to 3, x runs from 2 to 4
        // at most.
        for (int x = std::max(near.Min.X, row - near.Max.Y); x <= std::min(near.Max.X, row - near.Min.Y); ++x) {
            const Vec2Int cell{x, row - x};
            const Tile tile = cells.At(cell);
            if (!tile) continue;
            const Sprite picture = tile.PictureAt(cell, cells.At({x, cell.Y + 1}), cells.At({x + 1, cell.Y}));
            if (!picture) continue;
            const Vec2 center = GridToLocal.Point(GridPoint(cell, 0.5f));
            const Bounds area = picture.Area();
            list.AddSprite(picture, {area.Min + center, area.Max + center});
        }
    }
}
