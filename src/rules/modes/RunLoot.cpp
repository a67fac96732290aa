#include "rules/modes/RunLoot.h"

#include "base/math/Numeric.h"

namespace RunLoot {

int RichestDrop(const TableSet& tables) {
    int richest = 0;
    for (const TableRow& enemy : tables["enemy"])
        richest = Max(richest, enemy.Int("gold"));
    return richest;
}

double HighestGoldMulti(const Table& table) {
    double highest = 1;
    for (const TableRow& row : table)
        highest = Max<double>(highest, row.Float("gold_multi"));
    return highest;
}

int64_t MostOfOneKind(const TableSet& tables, double goldMulti, int64_t floors) {
    const double most = double(Max<int64_t>(floors, 1)) * DropsPerFloor * RichestDrop(tables) * Max(goldMulti, 1.0);
    return most >= INT32_MAX ? INT32_MAX : int64_t(most);
}

} // namespace RunLoot
