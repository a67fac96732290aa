#pragma once

#include "base/math/Vector.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One shape of a font. Lengths are in ems: multiply them by the font size.
struct Glyph {
    uint32_t Index = 0;
    uint16_t Face = 0;
    bool Bold = false;
    // Where in the shaped text, in bytes, the characters that it stands for begin.
    int Cluster = 0;
    float Advance = 0;
    Vec2 Offset;
};

// The game's one typeface, with the system's fonts behind it for the characters that it lacks.
// Measures do not depend on the window, so text is laid out alike at every size and without a display.
namespace Font {

// In ems: a line's height, and the distance from its top down to the baseline.
inline constexpr float LineHeight = 1.2f;
inline constexpr float Ascent = 0.93f;

// Turns one line of UTF-8 text into glyphs, from left to right.
std::vector<Glyph> Shape(std::string_view text, bool bold = false);
// The width of one line.
float Measure(std::string_view text, float size, bool bold = false);

} // namespace Font
