// How pets grow: the pieces and currency that a level costs, and the options that a level unlocks.
// `rare` is the pet's rarity in the pet table, 1 to 5; `lv` is the level that the pet has now.
#pragma once

namespace PetRules {

constexpr int MaxLevel = 20;
constexpr int MaxGrade = 1;
constexpr int MaxEquipped = 2;
constexpr int HighestRarity = 5;
// Pieces of a pet of the highest rarity, drawn or won at once, that the chat announces.
constexpr int AnnouncedPieces = 5;

int GetNeedExp(int lv, int rare);
int EnchantGold(int lv, int rare);
int EnchantStone(int lv, int rare);
int UpgradeGold(int rare);

// How many main options (active while the pet is equipped) or passive ones (always active) are open at a level.
int GetOptionCount(int lv, bool isMainOption);

} // namespace PetRules
