/*
 * Turns a caret and selection, given as byte offsets, into rectangles on the laid-out page, and
 * turns points back into offsets. All of this geometry is unshifted: `shift` is added on drawing
 * and taken off a point that comes in from the world. The text slides only when SetCursor runs, so
 * a cursor that has not changed still goes through KeepInView.
 */
#include "engine/widgets/text/FieldText.h"

#include "engine/frame/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/TextPage.h"

#include <algorithm>
#include <cmath>

COMPONENT(FieldText, Text, SelectionColor)

namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkPeriod = 1;

} // namespace

void FieldText::SetCursor(std::optional<Cursor> value) {
    // Compared before the assignment below. A changed cursor restarts the blink, so the caret is
    // visible right after a move.
    if (cursor != value) movedAt = Time::UnscaledNow;
    cursor = value;
    if (cursor)
        KeepInView(CaretBounds(cursor->Caret));
    else
        shift = {};
}

int FieldText::OffsetAt(Vec2 worldPoint) {
    return NearestOffset(Object().ToLocal(worldPoint).XY() - shift);
}

int FieldText::OffsetBelow(int offset, int lines) {
    const Bounds caret = CaretBounds(offset);
    return NearestOffset(caret.Center() - Vec2(0, caret.Height() * static_cast<float>(lines)));
}

Bounds FieldText::CaretBounds(int offset) {
    const TextPage& shown = Page();
    const std::vector<TextBlock::Letter>& letters = shown.Block.Letters();
    Bounds caret;
    shown.ForEachLine([&](const TextBlock::Line& line, Vec2 corner) {
        // An empty line can only be the last one. In "a\n" the newline has offset 1, so a caret at
        // 1 stays on the first line and a caret at 2 goes to the empty one.
        const bool startsLater = line.First < line.End ? letters[line.First].Offset > offset
                                                       : line.First > 0 && letters.back().Offset >= offset;
        if (startsLater) return;
        for (int i = line.First; i < line.End && letters[i].Offset < offset; ++i)
            corner.X += letters[i].Shape.Advance * shown.Arrangement.FontSize;
        caret = {corner - Vec2(0, shown.Block.LineHeight(line)), corner + Vec2(CaretWidth, 0)};
    });
    return caret;
}

int FieldText::NearestOffset(Vec2 point) {
    int nearest = static_cast<int>(GetText().size());
    const auto distanceTo = [&](const Bounds& cell) {
        return std::pair(std::abs(cell.Center().Y - point.Y), std::abs(cell.Min.X - point.X));
    };
    // The end of the text has no letter of its own, so it is the first candidate. Pairs compare
    // the vertical distance first, so a nearer line beats a nearer letter.
    auto least = distanceTo(CaretBounds(nearest));
    Page().ForEachLetter([&](const TextBlock::Letter& letter, const Bounds& cell, const TextBlock::Line&) {
        if (distanceTo(cell) >= least) return;
        least = distanceTo(cell);
        nearest = letter.Offset;
    });
    return nearest;
}

void FieldText::KeepInView(const Bounds& caret) {
    const Bounds box = Rect().LocalBounds();
    const Vec2 extent = Page().Arrangement.Extent;
    const auto slide = [&](float Vec2::* axis) {
        const bool fits = extent.*axis <= box.Size().*axis || caret.Size().*axis > box.Size().*axis;
        const float least = box.Min.*axis - caret.Min.*axis, most = box.Max.*axis - caret.Max.*axis;
        // Slides no further than needed. With a box from 0 to 100 and a caret from 130 to 132,
        // `most` is -32 and a shift of 0 becomes -32. A caret back at 50 then leaves it at -32.
        shift.*axis = fits ? 0 : std::min(std::max(shift.*axis, least), most);
    };
    slide(&Vec2::X);
    slide(&Vec2::Y);
}

void FieldText::Draw(DrawList& list, const Shading& shading) {
    const DrawList::State outer = list.CurrentState();
    const Bounds box = Rect().LocalBounds();
    const Vec2 margin(CaretWidth, CaretWidth);
    list.Clip({box.Min - margin, box.Max + margin});
    const auto fill = [&](const Bounds& area, ::Color color) {
        list.AddRectangle({area.Min + shift, area.Max + shift}, color);
    };
    if (cursor) {
        Page().ForEachLetter([&](const TextBlock::Letter& letter, const Bounds& cell, const TextBlock::Line&) {
            if (letter.Offset >= cursor->SelectionStart && letter.Offset < cursor->SelectionEnd)
                fill(cell, SelectionColor);
        });
    }
    DrawGlyphs(list, shading, shift);
    // Shown in the first half of each period: after a move at 10.0, the caret is there at 10.3,
    // gone at 10.7 and back at 11.2.
    if (cursor && std::fmod(Time::UnscaledNow - movedAt, BlinkPeriod) < BlinkPeriod / 2)
        fill(CaretBounds(cursor->Caret), Color);
    list.Restore(outer);
}
