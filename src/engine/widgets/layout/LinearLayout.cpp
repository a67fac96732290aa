/*
 * Lays out children in a row or a column. Arranging turns the items into claims along the main
 * axis, lets ShareSpace settle their sizes, and then finds the starting points from gap, alignment
 * and spread. Across that axis each item is sized and aligned on its own. The content methods
 * measure the same items without placing them. A row's height depends on its final widths, so
 * Widths serves both measuring and arranging.
 */
#include "engine/widgets/layout/LinearLayout.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/ShareSpace.h"

#include <algorithm>
#include <numeric>

COMPONENT(RowLayout, LayoutGroup)
COMPONENT(ColumnLayout, LayoutGroup)

namespace {

using Elements = std::vector<LayoutElement*>;

constexpr float SmallestScroll = 96;

// Without the test, a count of 0 would wrap around when 1 is subtracted.
float Gaps(size_t count, float gap) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

// A scroll view has no size of its own to offer, so without a stated one it takes the spare room.
SpaceClaim ClaimOf(const LayoutElement& item, float size, float preferred) {
    const bool isOpenScroll = preferred < 0 && item.Grow() == 0 && item.Object().ComponentPointer<ScrollView>();
    if (isOpenScroll) return {std::max(size, SmallestScroll), 1, true};
    // A stated size holds even when space runs out, unless the item also grows.
    return {size, item.Grow(), preferred < 0 || item.Grow() > 0};
}

std::vector<float> Share(const Elements& items, float Vec2::* axis, float space, auto measure) {
    std::vector<SpaceClaim> claims;
    for (LayoutElement* item : items)
        claims.push_back(ClaimOf(*item, measure(*item), item->Preferred().*axis));
    ShareSpace(claims, space);
    std::vector<float> sizes;
    for (const SpaceClaim& claim : claims)
        sizes.push_back(claim.Size);
    return sizes;
}

// Where each of a run of sizes begins.
std::vector<float> Starts(const std::vector<float>& sizes, float room, float gap, float alignment, bool spread) {
    const float spare = room - std::accumulate(sizes.begin(), sizes.end(), Gaps(sizes.size(), gap));
    // Items that overflow make the spare room negative, so centred ones stick out equally at both
    // ends.
    float pen = spare * alignment;
    if (spread && spare > 0 && sizes.size() > 1) {
        // Three sizes of 50 in a room of 250 with a gap of 10 leave 80 spare, so the gap becomes
        // 50 and the starts are 0, 100 and 200.
        gap += spare / static_cast<float>(sizes.size() - 1);
        pen = 0;
    }
    std::vector<float> starts;
    for (float size : sizes)
        starts.push_back(std::exchange(pen, pen + size + gap));
    return starts;
}

} // namespace

std::vector<float> RowLayout::Widths(const Elements& items, float width) const {
    const float space = width - Padding().Total().X - Gaps(items.size(), gap.X);
    return Share(items, &Vec2::X, space, [](LayoutElement& item) { return item.MeasureWidth(); });
}

void RowLayout::Arrange() {
    const Elements items = Items();
    const Insets padding = Padding();
    const Vec2 room = Rect().Size() - padding.Total();
    const std::vector<float> widths = Widths(items, Rect().Width());
    const std::vector<float> lefts = Starts(widths, room.X, gap.X, align.Across, align.Spread);
    for (size_t i = 0; i < items.size(); ++i) {
        const float height = items[i]->HeightWithin(room.Y, widths[i]);
        items[i]->Place({padding.Left + lefts[i], padding.Top + (room.Y - height) * align.Down}, {widths[i], height});
    }
}

float RowLayout::ContentWidth() {
    const Elements items = Items();
    float width = Padding().Total().X + Gaps(items.size(), gap.X);
    for (LayoutElement* item : items)
        width += item->MeasureWidth();
    return width;
}

// Heights are measured at the widths that Arrange would hand out for this width, so that the row
// has room for text that wraps there.
float RowLayout::ContentHeight(float width) {
    const Elements items = Items();
    const std::vector<float> widths = Widths(items, width);
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i)
        height = std::max(height, items[i]->MeasureHeight(widths[i]));
    return height + Padding().Total().Y;
}

void ColumnLayout::Arrange() {
    const Elements items = Items();
    const Insets padding = Padding();
    const Vec2 room = Rect().Size() - padding.Total();
    // A column can settle widths first, since WidthWithin does not depend on the height; each
    // height is then measured at the width its item will get.
    const std::vector<float> heights =
        Share(items, &Vec2::Y, room.Y - Gaps(items.size(), gap.Y),
              [&](LayoutElement& item) { return item.MeasureHeight(item.WidthWithin(room.X)); });
    const std::vector<float> tops = Starts(heights, room.Y, gap.Y, align.Down, align.Spread);
    for (size_t i = 0; i < items.size(); ++i) {
        const float width = items[i]->WidthWithin(room.X);
        items[i]->Place({padding.Left + (room.X - width) * align.Across, padding.Top + tops[i]}, {width, heights[i]});
    }
}

float ColumnLayout::ContentWidth() {
    float width = 0;
    for (LayoutElement* item : Items())
        width = std::max(width, item->MeasureWidth());
    return width + Padding().Total().X;
}

float ColumnLayout::ContentHeight(float width) {
    const Elements items = Items();
    const Vec2 padding = Padding().Total();
    float height = padding.Y + Gaps(items.size(), gap.Y);
    for (LayoutElement* item : items)
        height += item->MeasureHeight(item->WidthWithin(width - padding.X));
    return height;
}
