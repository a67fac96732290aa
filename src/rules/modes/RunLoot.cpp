#include "rules/modes/RunLoot.h"

#include "base/math/Numeric.h"

#include <cmath>

namespace RunLoot {
namespace {

int Richest(const TableSet& tables, std::string_view column) {
    int richest = 0;
    for (const TableRow& enemy : tables["enemy"])
        richest = Max(richest, enemy.Int(column));
    return richest;
}

// A strengthened enemy gives twice its row's experience.
constexpr int ScaledExp = 2;

int64_t UpToACounter(double amount) {
    return amount >= INT32_MAX ? INT32_MAX : int64_t(amount);
}

} // namespace

double HighestGoldMulti(const Table& table) {
    double highest = 1;
    for (const TableRow& row : table)
        highest = Max<double>(highest, row.Float("gold_multi"));
    return highest;
}

int64_t MostCounted(const Reach& run) {
    return UpToACounter(double(Max<int64_t>(run.Floors, 1)) * DropsPerFloor);
}

int64_t MostKept(const Reach& run, int64_t Kept::* bound) {
    return Max<int64_t>(run.Records, 1) * run.Record.*bound;
}

// A drop is a whole amount, the row's times the multiplier rounded, as the battle makes it: 300 at the table's 8.2,
// which its single precision holds as a little less, is 2,460.
int64_t MostOfOneKind(const TableSet& tables, const Reach& run) {
    return UpToACounter(double(MostCounted(run)) * std::round(Richest(tables, "gold") * Max(run.GoldMulti, 1.0)));
}

int64_t MostHeroExp(const TableSet& tables, const Reach& run) {
    return UpToACounter(double(MostCounted(run)) * ScaledExp * Richest(tables, "exp"));
}

} // namespace RunLoot
