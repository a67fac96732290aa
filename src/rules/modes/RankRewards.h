// Which row of the table "rank_reward" a place on a board earns.
#pragma once

#include "rules/tables/Table.h"

namespace RankRewards {

// The first ranks have rows of their own, the others go by their share of the board, and the last row takes the rest.
TableRow RowFor(const Table& rewards, int rank, int total);

} // namespace RankRewards
