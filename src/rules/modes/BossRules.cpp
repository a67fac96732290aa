/*
 * Computes a boss's health at a level, the health lost between two standings, and the most that a
 * battle can drop. Health and HighestLevel both take their curve from Hundreds, so a change of the
 * growth moves the health and the level limit together. HealthLost adds whole levels through
 * Health and stops at INT64_MAX. CopiesUpTo sums the copies of many levels in one step, and the
 * limits on materials and miracle items rest on it.
 */
#include "rules/modes/BossRules.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"

namespace BossRules {
namespace {

// A level's health is counted in hundreds, and each level has a fifth more than the one before.
constexpr int64_t HealthUnit = 100;
constexpr float Growth = 1.2f, FirstLevelFactor = 15, EliteFactor = 1.5;
constexpr int64_t MostHundreds = INT64_MAX / HealthUnit;
constexpr float LevelsPerEssence = 7, EssenceGrowth = 1.6f;

// A base of 1,000 gives 150, 180 and 216 at levels 1 to 3, which Health turns into 15,000, 18,000
// and 21,600.
int64_t Hundreds(int64_t baseHp, int level) {
    const float growth = SinglePower(Growth, float(level - 1));
    return RoundToInt64(float(baseHp) * FirstLevelFactor * growth * 0.01f);
}

int64_t AddUpTo(int64_t a, int64_t b) {
    // Comparing with INT64_MAX - b instead of adding first avoids the overflow; this needs b to be
    // 0 or more.
    return a > INT64_MAX - b ? INT64_MAX : a + b;
}

int64_t LeftOf(int64_t baseHp, bool isElite, Standing standing) {
    const int64_t full = Health(baseHp, standing.Level, isElite);
    return standing.Left > 0 ? Min(standing.Left, full) : full;
}

} // namespace

int64_t Health(int64_t baseHp, int level, bool isElite) {
    const int64_t health = Min(Hundreds(baseHp, level), MostHundreds) * HealthUnit;
    return isElite ? Min(RoundToInt64(double(health) * EliteFactor), INT64_MAX) : health;
}

int HighestLevel(int64_t baseHp, bool isElite) {
    int level = 1;
    while (double(Hundreds(baseHp, level + 1)) * (isElite ? EliteFactor : 1) <= double(MostHundreds))
        ++level;
    return level;
}

int64_t HealthLost(int64_t baseHp, bool isElite, Standing from, Standing to) {
    const int64_t leftBefore = LeftOf(baseHp, isElite, from), leftAfter = LeftOf(baseHp, isElite, to);
    if (to.Level <= from.Level) return to.Level == from.Level ? Max<int64_t>(leftBefore - leftAfter, 0) : 0;
    // At a base of 1,000, from level 1 with 5,000 left to level 3 with 21,000 left, the loss is
    // 5,000 + 18,000 + 600 = 23,600.
    int64_t lost = leftBefore;
    for (int level = from.Level + 1; level < to.Level && lost < INT64_MAX; ++level)
        lost = AddUpTo(lost, Health(baseHp, level, isElite));
    return AddUpTo(lost, Health(baseHp, to.Level, isElite) - leftAfter);
}

int BattleLevel(bool isDouble, int64_t kills) {
    const int64_t levels = Max<int64_t>(kills, 0);
    // Three kills in a double battle give 1 + 4 / 2 = 3: the two levels add up to 5, and their
    // mean of 2.5 is rounded up.
    return int(Min<int64_t>(1 + (isDouble ? (levels + 1) / 2 : levels), INT32_MAX));
}

int EssencesAt(int battleLevel) {
    return FloorToInt(SinglePower(float(battleLevel) / LevelsPerEssence, EssenceGrowth));
}

int CoinsAt(int bossLevel) {
    return CeilToInt(float(bossLevel) / CoinLevels);
}

int CopiesOfMaterial(int bossLevel) {
    return bossLevel / 10 + 1;
}

int64_t CopiesUpTo(int64_t levels) {
    // The tens of the levels 1 to n add up to 10 (q - 1) q / 2 + q (r + 1) for q tens and r more.
    const int64_t n = Clamp<int64_t>(levels, 0, 1'000'000), tens = n / 10, rest = n % 10;
    // For 25 levels this is 25 + 10 + 12 = 47: 9 from levels 1 to 9, 20 from 10 to 19 and 18 from
    // 20 to 25.
    return n + 10 * (tens - 1) * tens / 2 + tens * (rest + 1);
}

int64_t MostMaterials(int bosses, int64_t kills, int64_t played) {
    // The falls are at the levels 1 to `kills` at most.
    constexpr int DropsOfAFall = 2;
    return int64_t(bosses) * (Max<int64_t>(played / MaterialTime, 1) + 1) + DropsOfAFall * CopiesUpTo(kills);
}

int64_t MostMiracleItems(int reached) {
    // The last level left is the one before `reached`: a boss back up to 11 has left levels 1 to
    // 10, which makes 11 items.
    return EventDropsPerLevelUp * CopiesUpTo(int64_t(reached) - 1);
}

int WarningAreaPanel(int64_t seed, int panels) {
    return 1 + RandomGenerator(seed).Range(0, Max(panels, 1));
}

std::string WorldBossId(int element) {
    return Format("6000{0}", element + 1);
}

std::string MiracleBossId(int kind) {
    return Format("3800{0}", kind);
}

} // namespace BossRules
