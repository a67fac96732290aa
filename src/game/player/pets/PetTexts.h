// The texts that show a pet: its level, its skill line with the power of its level, and its option lines. The pet
// screen's detail panel, the pet info popup and the gacha result box share them.
#pragma once

#include <array>
#include <string>

namespace PetTexts {

// The levels from which main option n and passive option n (n = 1..5) are active.
constexpr std::array<int, 5> MainUnlockLevels{1, 5, 10, 15, 20};
constexpr std::array<int, 5> PassiveUnlockLevels{3, 7, 10, 13, 18};

// "Lv.3/20" with the level in gold, or "미획득" for a pet that is not owned or has no level.
std::string LevelText(int grade, int lv);
// trunc((lv × 0.1 + 0.9) × (rare × 25 + 75)) × power_value × 0.01, in single precision.
float Power(int lv, int rare, int powerValue);
// The pet's skill line at the level that its icon shows.
std::string SkillLine(int puid, int lv, int rare);
// The option id in the pet's column "main_op_n" or "passive_op_n"; below 1 is none.
int OptionId(int puid, bool isMain, int n);
// The option's own text, filled with its value for the rarity and its static value (a skill's name above 7100 when
// `skillName`).
std::string OptionDesc(int oid, int rare, bool skillName);
// "Lv." + unlock level + " " + the option's text.
std::string OptionLine(int puid, bool isMain, int n, bool literalLv = false);

} // namespace PetTexts
