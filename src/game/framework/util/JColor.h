// The game's named colours.
#pragma once

#include "base/math/Color.h"

namespace Common::JColor {

inline constexpr Color red = Color::Red, blue = Color::Blue, green = Color::Green, black = Color::Black,
                       white = Color::White, cyan = Color::Cyan, gray = Color::Gray, magenta = Color::Magenta;
// Bytes takes parts from 0 to 255, where the braces below take fractions.
inline constexpr Color yellow = Color::Bytes(255, 235, 4);
// 0.588 is about 150 of 255.
inline constexpr Color orange{1, 0.588f, 0};

} // namespace Common::JColor
