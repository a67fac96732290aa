// The numbers of equipment: level caps, workshop prices, the ranges in which options are rolled, and item codes.
// Grades run from 1 (normal) to 7 (mythic). `lv` is the level that an item has now, `ac` its awakening count and
// `rare` the rarity of its kind in the equipment table, 1 to 6.
#pragma once

#include <cstdint>

namespace EquipmentRules {

constexpr int MaxGrade = 7;
constexpr int MaxAwaken = 20;
constexpr int PartCount = 6;
constexpr int ItemsPerUpgrade = 3;
constexpr int MaxItemInitFreeCount = 3;
constexpr int MythicOptionRoll = 100;

int GetMaxLevel(int grade, int ac);
int GetSubOptionCount(int grade);
// What an item's level multiplies its main option by.
float GetReinforcePower(int lv, int grade);

// One enhancement, from `lv` to the next level.
int EnchantGold(int lv, int grade);
int EnchantStone(int lv, int grade);

// Everything spent on reaching `lv`, which a level reset refunds.
int InitGold(int lv, int grade);
int InitStone(int lv, int grade);
int InitPrice(int grade, int lv);

// A grade upgrade is free, except for the step from grade 6 to mythic.
int UpgradeGold(int lv, int rare);
int UpgradeStone(int lv, int rare);
int UpgradeMythicStone();
int UpgradeEssence();

int AwakenMythicStone(int ac);
int AwakenEssence(int ac);

int ConvertDia(int grade);

// What breaking an item down returns.
int DisassembleGold(int lv, int grade);
int DisassembleStone(int lv, int grade);

// Re-rolling the sub options costs stones or gems; re-rolling the mythic option, essences and mythic stones.
int OptionChangeStone();
int OptionChangeDia();
int OptionChangeEssence();
int OptionChangeMythicStone();

// A roll is a percentage of an option's table value. Both ends can come up.
struct RollRange {
    int Min;
    int Max;
};

RollRange GetRollRange(int rare, bool isMain);
// An end of the sub-option range as the screens show it; 0 for a rarity that has no range of its own.
int GetOpsMultiValueMinOrMax(int rare, bool min);

// The bonus for wearing some pieces of one set is a row of the option table; the first comes with two pieces.
constexpr int FewestSetPieces = 2;

constexpr int SetOptionId(int set, int pieces) {
    return 90'000 + set * 100 + pieces;
}

// How an item travels in battle start requests, rankings and profiles.
constexpr int64_t ItemCode(int eid, int grade, int lv) {
    return int64_t{eid} * 100'000 + grade * 1'000 + lv;
}

} // namespace EquipmentRules
