#pragma once

#include "base/math/Vector.h"

#include <string_view>

// Where content lies in a larger box: 0 is the left or the top, 1 the right or the bottom.
struct Alignment {
    float Across = 0.5f, Down = 0.5f;
    // A row or column puts its spare room between its children.
    bool Spread = false;

    static const Alignment Center, Left, Right, Top, Bottom, TopLeft;
    bool operator==(const Alignment&) const = default;
};

inline constexpr Alignment Alignment::Center{}, Alignment::Left{0, 0.5f}, Alignment::Right{1, 0.5f},
    Alignment::Top{0.5f, 0}, Alignment::Bottom{0.5f, 1}, Alignment::TopLeft{0, 0};

// The room kept free inside a rectangle's edges.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

// Any of "left", "right", "top", "bottom", "center" and "spread", parted by blanks or hyphens.
void ParseField(Alignment& alignment, std::string_view text);
// "all", "x y" or "left top right bottom".
void ParseField(Insets& insets, std::string_view text);
