// Caps and prices of the permanent skills. Sub skills have the ids 7701 to 7799; every other id is a special skill.
// A stored skill value packs the level in its last two digits and up to two customisation choices above them.
#pragma once

#include <vector>

namespace SkillRules {

constexpr int MaxFreeInitCount = 30;
constexpr int LimitLevelSpecialSkill = 12;
constexpr int SpecialInitPrice = 100; // gems, once the free resets are used up
constexpr int InitPrice = 100'000;
// The main attack of a hero whose weapon brings none.
constexpr const char* DefaultMainSkillId = "7500";

constexpr bool IsSubSkill(int sid) {
    return sid >= 7701 && sid <= 7799;
}

constexpr int LevelOf(int storedValue) {
    return storedValue % 100;
}

// The customisation choices in a stored value, first choice first. Choices count from 1.
std::vector<int> ChoicesOf(int storedValue);

// The level cap of special skills for a player who has cleared this many normal chapters.
int MaxSpecialLevel(int clearedChapters);
int ChaptersNeededForSpecialLevel(int level);

// What it costs to bring a special skill up to `level`.
int SpecialLevelGold(int level);
int SpecialLevelStones(int level);

// Gold for the next sub-skill level, given the sum of all sub-skill levels bought so far.
int SubLevelGold(int totalSubLevels);

} // namespace SkillRules
