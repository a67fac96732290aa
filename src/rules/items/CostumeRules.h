// What making a costume costs, the kinds of costume scroll, and the codes in which costumes travel.
// `lv` is the level being made.
#pragma once

#include "rules/items/RewardCodes.h"

#include <cstdint>
#include <string_view>

namespace CostumeRules {

constexpr int MaxLevel = 4;
constexpr int SlotCount = 4; // head, armour, weapon and wing are the slots that change the hero's look

constexpr int FirstSpecialScroll = 51001;
constexpr int SpecialScrollKinds = 10;
constexpr int FirstMythicScroll = 51011;
constexpr int MythicScrollKinds = 10;
constexpr int ScrollsPerMythicScroll = 10;

// Making from equipment.
int UpgradeGold(int lv);
int UpgradeStone(int lv);
// The grade of the equipment that serves as material, which is also the level of the costume's stats.
int GetTargetEquipGrade(int lv, bool normal);

// Making from materials; `type` is "coin", "paper" or "medal".
int UpgradeMaterialGold(int lv);
int UpgradeMaterialStone(int lv);
int UpgradeMaterialAmount(int lv, std::string_view type);

// A short code is a costume id with an appearance step or a level in its last two digits, as rewards carry it.
constexpr int ShortCode(int cid, int step) {
    return RewardCodes::Pack(cid, step);
}
constexpr auto CostumeOf = RewardCodes::IdOf;
constexpr auto StepOf = RewardCodes::DetailOf;

constexpr int64_t FullCode(int cid, int lv, int step) {
    return int64_t{cid} * 100'000 + lv * 1'000 + step;
}

} // namespace CostumeRules
