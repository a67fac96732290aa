/*
 * Prices a pet's growth by level and rarity, and counts the options that its level has opened.
 */
#include "rules/items/PetRules.h"

#include <algorithm>
#include <array>

namespace PetRules {
namespace {

constexpr std::array MainOptionLevels{1, 5, 10, 15, 20};
constexpr std::array PassiveOptionLevels{3, 7, 10, 13, 18};
constexpr int GoldPerRarity = 20'000;

int ExpFactor(int rare) {
    switch (rare) {
    case 2: return 10;
    case 3: return 5;
    case 4: return 2;
    case 5: return 1;
    default: return 20;
    }
}

} // namespace

int GetNeedExp(int lv, int rare) {
    // The cost turns quadratic at level 10: rarity 2 needs 9 * 10 = 90 at level 9 and (1 + 10) *
    // 10 = 110 at level 10.
    return (lv < 10 ? lv : (lv - 9) * (lv - 9) + 10) * ExpFactor(rare);
}

int EnchantGold(int lv, int rare) {
    return lv * rare * GoldPerRarity;
}

int EnchantStone(int lv, int rare) {
    // For rarity 1 this is 80 at level 4, 120 at 5 and 180 at 6; the product of two neighbouring
    // numbers is even, so halving it loses nothing.
    return rare * (lv < 5 ? 20 * lv : (lv - 3) * (lv - 2) / 2 * 20 + 60);
}

int UpgradeGold(int rare) {
    return rare * GoldPerRarity;
}

int GetOptionCount(int lv, bool isMainOption) {
    const auto& levels = isMainOption ? MainOptionLevels : PassiveOptionLevels;
    return static_cast<int>(std::ranges::count_if(levels, [lv](int opensAt) { return lv >= opensAt; }));
}

} // namespace PetRules
