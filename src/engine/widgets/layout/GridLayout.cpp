#include "engine/widgets/layout/GridLayout.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/layout/LayoutElement.h"

COMPONENT(GridLayout, LayoutGroup, cell, columns, rows)

namespace {

constexpr float FitTolerance = 0.01f;

float Span(int count, float size, float gap) {
    return Max(0.f, static_cast<float>(count) * (size + gap) - gap);
}
int Groups(int count, int perGroup) {
    return (count + perGroup - 1) / perGroup;
}

} // namespace

void GridLayout::SetCellSize(Vec2 value) {
    cell = value;
    Invalidate();
}

void GridLayout::SetColumns(int count) {
    columns = count;
    Invalidate();
}

void GridLayout::SetRows(int count) {
    rows = count;
    Invalidate();
}

// The columns and rows that the children take. A grid that is aligned to the top keeps room for a full row, so that a
// few items start where many would.
Vec2Int GridLayout::Shape(int count, float width) const {
    if (rows > 0 && columns <= 0) return {Groups(count, rows), Min(count, rows)};
    const float room = width - Padding().Total().X + gap.X + FitTolerance;
    const int across = columns > 0 ? columns : Clamp(FloorToInt(room / (cell.X + gap.X)), 1, 1000);
    return {KeepsFullRow() ? across : Clamp(count, 1, across), Groups(count, across)};
}

bool GridLayout::KeepsFullRow() const {
    return align.Down == 0 || cell.X <= 0;
}

void GridLayout::Arrange() {
    const std::vector<LayoutElement*> items = Items();
    const Insets padding = Padding();
    const Vec2 room = Rect().Size() - padding.Total();
    const Vec2Int shape = Shape(Count(items), Rect().Width());
    const Vec2 size(cell.X > 0 ? cell.X : (room.X + gap.X) / static_cast<float>(Max(1, shape.X)) - gap.X, cell.Y);
    const Vec2 spare = room - Vec2(Span(shape.X, size.X, gap.X), Span(shape.Y, size.Y, gap.Y));
    const Vec2 origin = Vec2(padding.Left, padding.Top) + spare * Vec2(align.Across, align.Down);
    const bool byColumn = rows > 0 && columns <= 0;
    // A short last row stands where the alignment puts the whole grid, as a few rewards below a full row do, unless the
    // grid keeps room for full rows.
    const int shortRow = byColumn || KeepsFullRow() ? 0 : Count(items) % shape.X;
    const float lastShift =
        shortRow > 0 ? (Span(shape.X, size.X, gap.X) - Span(shortRow, size.X, gap.X)) * align.Across : 0;
    for (int i = 0; i < Count(items); ++i) {
        const int column = byColumn ? i / rows : i % shape.X, row = byColumn ? i % rows : i / shape.X;
        const float shift = shortRow > 0 && row == shape.Y - 1 ? lastShift : 0;
        items[i]->Place(
            origin + Vec2(shift, 0) + (size + gap) * Vec2(static_cast<float>(column), static_cast<float>(row)), size);
    }
}

float GridLayout::ContentWidth() {
    const int count = Count(Items());
    return Padding().Total().X + Span(columns > 0 ? columns : Groups(count, Max(1, rows)), cell.X, gap.X);
}

float GridLayout::ContentHeight(float width) {
    return Padding().Total().Y + Span(Shape(Count(Items()), width).Y, cell.Y, gap.Y);
}
