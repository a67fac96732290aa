// The season pass's quests as the player stands with them: the daily quests of the quest table and the season's own,
// in the order in which the pass lists them, and which of them can be taken now. Each call reads the tables and the
// player's counters afresh.
#pragma once

#include <vector>

class TableRow;

namespace PassQuests {

// Unfinished first, then the furthest along; the later daily quests after the others.
std::vector<int> DailyList();
// Undone first, then those complete, each group in the season's order.
std::vector<int> SeasonList();
int DailyProgress(const TableRow& quest);
int SeasonProgress(int qid);
// A season quest whose week has not begun is covered by its countdown: the server takes none of it yet.
bool IsTakable(int qid, bool daily);
// Whether the daily or the season list has a quest to take. False while the pass or the events are not loaded.
bool HasTakable(bool daily);

} // namespace PassQuests
