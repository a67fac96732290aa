// The bosses of the boss battles: which boss a battle fights, and its health at each of its levels. A boss that is
// beaten before the time runs out comes back a level higher with its health full, a fifth more than the last.
#pragma once

#include <cstdint>
#include <string>

namespace BossRules {

// The battle's boss in its own form: its level and the health that it has left of that level's. No health left
// stands for a boss untouched, as the world boss is at the start of a season.
struct Standing {
    int Level = 1;
    int64_t Left = 0;
};

// The health of a boss of the table "enemy" whose row gives `baseHp`, at a level: an elite's is half as much again.
int64_t Health(int64_t baseHp, int level, bool isElite = false);
// The highest level whose health the game can hold in its numbers, past which no battle brings a boss.
int HighestLevel(int64_t baseHp, bool isElite = false);
// The health that a boss loses from one standing to a later one, the full health of every level between. Past
// INT64_MAX it counts as that.
int64_t HealthLost(int64_t baseHp, bool isElite, Standing from, Standing to);

// An elite or a double battle lasts two minutes, the world boss's three, in milliseconds.
constexpr int64_t BattleTime = 120'000, WorldBattleTime = 180'000;

// The level of the battle's boss after `kills` level-ups: in a double battle the two bosses' levels share the kills and
// the battle's level is their mean, rounded up.
int BattleLevel(bool isDouble, int64_t kills);
// The essences that an elite battle in the danger area, or a double battle, ends with at a battle's level, all of one
// kind.
int EssencesAt(int battleLevel);

// Every CoinDropTime of the fight an elite or a double battle drops a coin for every CoinLevels levels of its first
// boss, or part of them, each coin of one of the ModeRules::BossBonusCoins.
constexpr int64_t CoinDropTime = 15'000;
constexpr int CoinLevels = 10;
int CoinsAt(int bossLevel);

// A boss that falls in an elite or a double battle drops at most two costume materials, each as many times as a
// level's tens and once more; the battle ends with one of each boss's first materials for each MaterialTime played
// (at least one) and one of its last.
constexpr int64_t MaterialTime = 10'000;
int CopiesOfMaterial(int bossLevel);
// What the falls at the levels 1 to `levels` give together, each as many times as its level's tens and once more.
int64_t CopiesUpTo(int64_t levels);
// Of a battle of `bosses` that their `kills` level-ups brought up, over `played` milliseconds: the most that it drops.
int64_t MostMaterials(int bosses, int64_t kills, int64_t played);

// At each level-up an elite or a double boss drops, while their events run, at most one event ball, one pet paper and
// one bingo coin, the coin times the chapter's gold multiplier. A miracle boss drops one miracle item of one of three
// kinds instead, worth as much as a fall's materials at the level that it leaves.
constexpr int EventDropsPerLevelUp = 1;
// Of a miracle boss that came back up to `reached`: the miracle items of all kinds together.
int64_t MostMiracleItems(int reached);

// The danger area of the elite battles is the chapter panel, 1 to `panels`, that the player's seed draws: the same
// seed always draws the same panel.
int WarningAreaPanel(int64_t seed, int panels);

// The world boss of a season follows its element (0 fire to 4 none), the miracle boss is one of its kinds (1 to 6).
constexpr int MiracleBossKinds = 6;
std::string WorldBossId(int element);
std::string MiracleBossId(int kind);

} // namespace BossRules
