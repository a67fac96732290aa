/*
 * Picks the first row, in table order, whose "end_grade" covers the rank, so narrower rows must
 * stand before wider ones.
 */
#include "rules/modes/RankRewards.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"

TableRow RankRewards::RowFor(const Table& rewards, int rank, int total) {
    const float share = float(rank) / float(total) * 100;
    for (const TableRow& row : rewards) {
        const std::string& end = row["end_grade"];
        if (end == "x") continue;
        // Rank 30 of 200 is a share of 15, which "20%" covers, while a plain "20" is compared with
        // the rank and does not.
        if (end.ends_with('%') ? share <= ParseFloat(TrimEnd(end, "%")) : rank <= ParseInt(end)) return row;
    }
    return rewards.At(rewards.Count() - 1);
}
