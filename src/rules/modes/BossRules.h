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

// The world boss of a season follows its element (0 fire to 4 none), the miracle boss is one of its kinds (1 to 6).
constexpr int MiracleBossKinds = 6;
std::string WorldBossId(int element);
std::string MiracleBossId(int kind);

} // namespace BossRules
