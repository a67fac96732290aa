// The pieces that a stat sheet is made of.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/player/stats/StatType.h"

namespace Common {

// An absent entry reads as 0.
using StatLayer = OrderedMap<StatType, float>;

// An option that acts by itself, such as a flame or an aura, and so is listed instead of summed.
struct SpecialStat {
    StatType Stat = StatType::none;
    float Value = 0;
    float Static_Value = 0; // a skill id or another fixed number, 0 when the option has none
};

} // namespace Common
