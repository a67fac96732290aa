/*
 * Gathers position, anchors, pivot, size and margins in two axes, and writes them to the object in
 * one go. Read is called once for each attribute in turn, with later values replacing earlier
 * ones, and ApplyTo comes after the last. A fill is kept as margins until then, because the
 * position and size it gives depend on the pivot, which may be read after it.
 */
#include "engine/templates/Placement.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::string_view RectAttributes[] = {"size",  "width", "height", "anchor", "anchors",
                                               "pivot", "fill",  "fillx",  "filly"};

// The y axis points up, so the top is 1 and the bottom 0.
constexpr std::pair<std::string_view, Vec2> NamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

std::vector<float> Numbers(std::string_view text, std::initializer_list<size_t> allowedCounts) {
    std::vector<float> numbers;
    for (const std::string& number : SplitNonEmpty(text, ' '))
        numbers.push_back(ParseFloat(number));
    // No caller allows a count of 0, so the result has at least one number and front() and back()
    // are valid in Pair.
    if (std::ranges::count(allowedCounts, numbers.size()) == 0) throw std::runtime_error("wrong count of numbers");
    return numbers;
}

// One number stands for both.
Vec2 Pair(std::string_view text) {
    const std::vector<float> numbers = Numbers(text, {1, 2});
    return {numbers.front(), numbers.back()};
}

Vec2 Point(std::string_view text) {
    for (const auto& [name, point] : NamedPoints)
        if (name == text) return point;
    return Pair(text);
}

} // namespace

bool Placement::IsRectAttribute(std::string_view name) {
    return std::ranges::count(RectAttributes, name) > 0;
}

bool Placement::Read(std::string_view name, std::string_view value, int layer) {
    if (name == "pos") {
        const std::vector<float> numbers = Numbers(value, {2, 3});
        x.Position = numbers[0];
        y.Position = numbers[1];
        // With two numbers z goes back to 0, even if an earlier attribute had set it.
        z = numbers.size() > 2 ? numbers[2] : 0;
    } else if (name == "x" || name == "y") {
        (name == "x" ? x : y).Position = ParseFloat(value);
    } else if (name == "size") {
        x.SetSize(Pair(value).X, layer);
        y.SetSize(Pair(value).Y, layer);
    } else if (name == "width" || name == "height") {
        (name == "width" ? x : y).SetSize(ParseFloat(value), layer);
    } else if (name == "anchor") {
        ReadAnchor(value);
    } else if (name == "anchors") {
        const std::vector<float> numbers = Numbers(value, {4});
        // Unlike "anchor", this leaves the pivot as it was.
        x.AnchorMin = numbers[0], y.AnchorMin = numbers[1], x.AnchorMax = numbers[2], y.AnchorMax = numbers[3];
    } else if (name == "pivot") {
        x.Pivot = Point(value).X;
        y.Pivot = Point(value).Y;
    } else if (name == "fill") {
        ReadFill(value, layer);
    } else if (name == "fillx") {
        x.Margins = {Pair(value).X, Pair(value).Y, layer};
    } else if (name == "filly") {
        // The text gives the top first, but Low is the bottom: "10 20" makes Low 20 and High 10.
        y.Margins = {Pair(value).Y, Pair(value).X, layer};
    } else {
        return false;
    }
    // Stays set once any such attribute was read. A position alone does not ask for a rect.
    needsRect |= IsRectAttribute(name);
    return true;
}

void Placement::ReadAnchor(std::string_view value) {
    const Vec2 point = Point(value);
    // This sets the pivot too, so a "pivot" holds only if it is read after the "anchor".
    x.SetAnchor(point.X);
    y.SetAnchor(point.Y);
}

void Placement::ReadFill(std::string_view value, int layer) {
    const std::vector<float> margins = Numbers(value, {1, 2, 4});
    // The order is left, top, right, bottom, and missing numbers repeat. "10 20" gives 10 at left
    // and right and 20 at top and bottom; a single number serves all four.
    const auto side = [&](size_t index) { return margins[index % margins.size()]; };
    x.Margins = {side(0), side(2), layer};
    y.Margins = {side(3), side(1), layer};
}

void Placement::Axis::SetSize(float size, int layer) {
    Size = size;
    // Within one layer the fill stays and wins over the size in Resolved, whichever was written
    // first.
    if (Margins && Margins->Layer != layer) Margins.reset();
}

Placement::Axis Placement::Axis::Resolved() const {
    if (!Margins) return *this;
    // Stretched between anchors 0 and 1, the size is what the margins take away. With Low 10, High
    // 30, pivot 0.5 and position 0, the size is -40 and the position 0 + 10 - 20 = -10.
    const float size = -Margins->Low - Margins->High;
    return {.AnchorMin = 0,
            .AnchorMax = 1,
            .Pivot = Pivot,
            .Position = Position + Margins->Low + size * Pivot,
            .Size = size};
}

void Placement::ApplyTo(SceneObject& object) const {
    object.SetLocalPosition({x.Position, y.Position, z});
    // An object that already has a rect gets all values, so without any attributes it is centred
    // with size 100.
    if (!needsRect && !object.HasRect()) return;
    const Axis across = x.Resolved(), up = y.Resolved();
    object.Rect().Set({across.AnchorMin, up.AnchorMin}, {across.AnchorMax, up.AnchorMax}, {across.Pivot, up.Pivot},
                      {across.Position, up.Position}, {across.Size, up.Size});
}
