// Shows the sum of many options as text, as the pet and costume screens do for their passive bonuses.
#pragma once

#include "game/player/stats/StatType.h"

#include <string>
#include <vector>

namespace Common {

// One option gathered from all pets or costumes that have it.
struct AddedStat {
    int oid = 0;
    int rare = 0; // which value column of the option applies
    int lv = 0;
    bool isMain = false;
    float value = 0; // summed by the screen
};

namespace AddStatsStr {

// One line for each stat that the options raise, percentages first. Special stats are not listed.
std::string GetOptionsString(const std::vector<AddedStat>& stats);
// The translated format of a stat's line.
std::string GetOptionDesc(StatType stat);

} // namespace AddStatsStr
} // namespace Common
