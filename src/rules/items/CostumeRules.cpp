/*
 * Looks up costume prices in short lists by level, and derives the grade of the material equipment
 * by formula.
 */
#include "rules/items/CostumeRules.h"

#include <initializer_list>

namespace CostumeRules {
namespace {

// Prices are listed from level 1 up; a level outside the list costs what level 1 does.
int AtLevel(int lv, std::initializer_list<int> prices) {
    const bool listed = lv >= 1 && lv <= static_cast<int>(prices.size());
    return prices.begin()[listed ? lv - 1 : 0];
}

} // namespace

int UpgradeGold(int lv) {
    return AtLevel(lv, {100'000, 300'000, 1'000'000, 5'000'000});
}

int UpgradeStone(int lv) {
    return AtLevel(lv, {200, 600, 2'000, 5'000});
}

int GetTargetEquipGrade(int lv, bool normal) {
    // Each costume level spans two grades, the normal one the lower: level 3 takes grade 5 if
    // normal, otherwise 6.
    return 2 * lv - (normal ? 1 : 0);
}

int UpgradeMaterialGold(int lv) {
    return AtLevel(lv, {300'000, 1'000'000, 5'000'000});
}

int UpgradeMaterialStone(int lv) {
    return AtLevel(lv, {600, 2'000, 5'000});
}

int UpgradeMaterialAmount(int lv, std::string_view type) {
    if (type == "coin") return AtLevel(lv, {200, 1'500, 20'000});
    if (type == "paper") return AtLevel(lv, {100, 500, 5'000});
    if (type == "medal") return AtLevel(lv, {10, 50, 500});
    // Any other type costs a flat 10, whatever the level, rather than failing.
    return 10;
}

} // namespace CostumeRules
