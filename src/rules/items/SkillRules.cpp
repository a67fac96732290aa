/*
 * Works out level caps and prices of skills and unpacks stored skill values, each function from
 * its arguments alone.
 */
#include "rules/items/SkillRules.h"

namespace SkillRules {
namespace {

constexpr int FirstDoublingLevel = 7;

// `price` is that of FirstDoublingLevel itself: 216,000 gold stays so at level 7 and becomes
// 432,000 at 8.
int DoubledPerLevel(int price, int level) {
    for (int step = FirstDoublingLevel; step < level; ++step)
        price *= 2;
    return price;
}

} // namespace

std::vector<int> ChoicesOf(int storedValue) {
    std::vector<int> choices;
    // The hundreds digit is the first choice: 1205 is level 5 with the choices 2 and 1, and a
    // digit of 0 adds none.
    for (int digit : {storedValue / 100 % 10, storedValue / 1000 % 10})
        if (digit > 0) choices.push_back(digit);
    return choices;
}

int MaxSpecialLevel(int clearedChapters) {
    return clearedChapters >= 0 && clearedChapters <= 5 ? clearedChapters + 2 : LimitLevelSpecialSkill;
}

int ChaptersNeededForSpecialLevel(int level) {
    if (level == 1) return 0;
    return level >= 2 && level <= 7 ? level - 2 : 5;
}

int SpecialLevelGold(int level) {
    return level < FirstDoublingLevel ? 3'000 * level * level + 7'000 : DoubledPerLevel(216'000, level);
}

int SpecialLevelStones(int level) {
    return level < FirstDoublingLevel ? 10 * level * level * level : DoubledPerLevel(4'320, level);
}

int SubLevelGold(int totalSubLevels) {
    return 3'000 * totalSubLevels;
}

} // namespace SkillRules
