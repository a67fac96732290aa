#include "rules/modes/BossRules.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"

namespace BossRules {
namespace {

// A level's health is counted in hundreds, and each level has a fifth more than the one before.
constexpr int64_t HealthUnit = 100;
constexpr float Growth = 1.2f, FirstLevelFactor = 15, EliteFactor = 1.5;
constexpr int64_t MostHundreds = INT64_MAX / HealthUnit;

int64_t Hundreds(int64_t baseHp, int level) {
    const float growth = SinglePower(Growth, float(level - 1));
    return RoundToInt64(float(baseHp) * FirstLevelFactor * growth * 0.01f);
}

int64_t AddUpTo(int64_t a, int64_t b) {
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
    int64_t lost = leftBefore;
    for (int level = from.Level + 1; level < to.Level && lost < INT64_MAX; ++level)
        lost = AddUpTo(lost, Health(baseHp, level, isElite));
    return AddUpTo(lost, Health(baseHp, to.Level, isElite) - leftAfter);
}

std::string WorldBossId(int element) {
    return Format("6000{0}", element + 1);
}

std::string MiracleBossId(int kind) {
    return Format("3800{0}", kind);
}

} // namespace BossRules
