// What the shop's equipment chests hold, which the game rolls and the server holds to.
#pragma once

#include <array>

namespace ChestRules {

// The grades of the eleven items of a ten-plus-one special chest follow one of these patterns, each from its lowest.
constexpr int ElevenDrawItems = 11;
constexpr std::array<std::array<int, ElevenDrawItems>, 4> ElevenDrawPatterns{{
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4},
    {3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 5},
    {3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5},
}};

} // namespace ChestRules
