// The laboratory's numbers, which the screens show and the server pays: the Smeltry lines' rates by level, the
// research income's times, the intensive research by player level, and the prices of the passive skills.
#pragma once

#include <cstdint>

namespace LabRules {

constexpr int MaxSmeltryLevel = 21;                  // levels shown, from 1
constexpr int MaxAutoRewardHours = 48;               // of accrual at most
constexpr int64_t AutoRewardCooltime = 14'400'000;   // 4 hours between takes
constexpr int64_t AutoAdRewardCooltime = 28'800'000; // 8 hours between intensive researches
constexpr int StoneKinds = 5;

// A line's yield per unit of time (gold a minute, the others an hour) at a stored level 0 to 20.
int GoldUnit(int storedLevel);
int ExpUnit(int storedLevel);
int StoneUnit(int storedLevel);
int SstoneUnit(int storedLevel);
// The unit of a line's "type" ("gold", "exp", "stone", "sstone"), 0 for any other.
int UnitOf(const char* type, int storedLevel);

// The player-level bracket 0 to 9 of the intensive research, and its grants (before the doubling).
int ChanceBracket(int playerLevel);
int GoldChance(int bracket);
int ExpChance(int bracket);
int StoneChance(int bracket);

// Passive skills: one activation of a skill of that "grade".
constexpr int PassiveSkillPoints = 4;
constexpr int PassiveResetGold = 100'000, PassiveResetElixir = 5;
int64_t PassiveGold(int grade, bool isMain);
int PassiveElixir(int grade, bool isMain);

} // namespace LabRules
