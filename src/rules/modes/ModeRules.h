// What opens each battle mode, what entering it costs, and how its results are packed into one ranking score.
#pragma once

#include "base/math/Numeric.h"

namespace ModeRules {

constexpr int LastChapter = 19;
constexpr int LastAbyssStage = 252;
// The infinite dungeon's and the dimension's run ends at this wave.
constexpr int EndlessLastWave = 170;

// Normal chapters to have cleared.
constexpr int AbyssOpensAt = 1, InfiniteOpensAt = 3, DimensionOpensAt = 5, HardOpensAt = 7;
// Hard chapters to have cleared.
constexpr int EliteOpensAt = 1, DoubleOpensAt = 1, WorldBossOpensAt = 3, HellOpensAt = 7;

// In wings.
constexpr int NodeEnergy = 2, WholeChapterEnergy = 25, AbyssEnergy = 10, BossEnergy = 10;
// Giving up a chapter's battle before any of its nodes is cleared.
constexpr int GiveUpEnergy = 2;

constexpr int ReviveGems = 50;
constexpr int GemsPerLevel = 50;

// Gems for an infinite or dimension run once the entries are used up.
constexpr int ExtraEntryGems(int boughtToday) {
    return 100 + 20 * boughtToday;
}

constexpr int WarningAreaRefreshGems(int refreshesToday) {
    return 200 + 200 * refreshesToday;
}

constexpr int WorldBossRerollGold(int rerollsThisSeason) {
    const int rerolls = Min(rerollsThisSeason, 15);
    return 2000 * rerolls * rerolls + 2000;
}

// A score is the achievement times the unit, plus what the time taken leaves of the unit.
constexpr int64_t InfiniteScoreUnit = 10'000'000; // milliseconds
constexpr int64_t DimensionScoreUnit = 100'000;   // seconds

constexpr int64_t PackScore(int64_t achievement, int64_t time, int64_t unit) {
    return achievement * unit + unit - Clamp<int64_t>(time, 1, unit);
}

// The run's clock runs only while a wave is fought, and a won wave is fought a second more before its way out opens. A
// climb of the tower that got past the floor where it began won that floor, a fight, and an abyss clear its five waves
// (content/templates/UI/Stage/dungeon_leveling.xml), so neither can take less than these milliseconds.
constexpr int64_t ShortestWonWave = 1000;
constexpr int AbyssWaves = 5;
constexpr int64_t ShortestClimb = ShortestWonWave, ShortestAbyssClear = AbyssWaves * ShortestWonWave;

// In hours: the in-battle merchant offers no legendary item again for a while after one is bought.
constexpr int ShortestLegendaryWait = 120, LongestLegendaryWait = 191;

// The dimension's points for a kill, times the factor of its difficulty: a boss's, a summoned enemy's, and that of the
// n-th kind of its other enemies, n times the last.
constexpr int DimensionBossScore = 100, DimensionSummonScore = 50, DimensionScorePerKind = 10;
constexpr float DimensionScoreFactors[] = {1.0f, 1.5f, 2.2f, 3.4f, 5.0f};

// The boss points of the coins that a boss battle drops, by kind.
constexpr int64_t BossBonusCoins[] = {10, 30, 100};

// Damage to a shown point in the boss battles.
constexpr int DamagePerPoint = 1000;
// The kills of one boss that the boss-hunt event counts.
constexpr int FightBossMostKills = 5;

// A floor of one difficulty's chapters as one number, its chapter x 100 + the floor: the counters of the best floor
// reached, the quests that ask for one, and the event that counts the chapters cleared name floors so.
constexpr int FloorCode(int chapter, int floor) {
    return chapter * 100 + floor;
}
constexpr int ChapterOfFloorCode(int code) {
    return code / 100;
}
constexpr int FloorOfFloorCode(int code) {
    return code % 100;
}

} // namespace ModeRules
