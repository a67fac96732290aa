// What each option does. Every bonus in the game is a row of the option table, whose "type" is turned into entries of
// a stat sheet here. (The player's settings are the other JOption, outside this namespace.)
#pragma once

#include "game/player/stats/StatLayer.h"

#include <string_view>
#include <vector>

namespace Common::JOption {

// Adds one option to the percentages in `multi`, the flat amounts in `adder` or the list `special`, as its type says.
// An unknown type changes nothing. `valuePlanB` is the second value of an option that has two, or its static value.
void Apply(std::string_view option, float value, bool valueIsPer, StatLayer& multi, StatLayer& adder,
           std::vector<SpecialStat>& special, float valuePlanB = 0);

// Adds to an entry; the integer form keeps the entry a whole number.
void SetToDictionary(StatLayer& layer, StatType key, float value);
void SetToDictionary(StatLayer& layer, StatType key, int value);
void SetToDictionaryOnlyMax(StatLayer& layer, StatType key, float value);
void SetToSpecial(std::vector<SpecialStat>& special, StatType key, float value, float staticValue);

} // namespace Common::JOption
