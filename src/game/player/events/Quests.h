// The quest rules that screens all over the game ask about. They keep nothing: each call reads the table and the
// player's counters afresh.
#pragma once

#include "rules/events/BeginnerQuests.h"

#include <string>
#include <vector>

class TableRow;

namespace Quests {

// The open quests: beginner quests first, then the most advanced, and today's done dailies last.
std::vector<int> GetQuestList(bool includeNormal, bool includeDaily, bool includeBeginner);
// Looks at the first two of that list only.
bool HasTakableQuest(bool includeNormal, bool includeDaily, bool includeBeginner);
inline bool IsNewbieQuest(int qid) {
    return BeginnerQuests::IsBeginnerQuest(qid);
}
// Whether its target is reached, done or not. False for an unknown quest.
bool IsTakeable(int qid);
// Whether Claim all takes the quest: its count, a "pge" quest's at most 1 and a daily quest's at most its goal, reaches
// its "value", and the quest is not among the day's done quests.
bool IsClaimedByAll(const TableRow& quest);
// 0 when none is left.
int GetCurrentNewbieQid();
// 0 also unless it is ready to be taken (true) or still in progress (false).
int GetCurrentNewbieQid(bool takable);
// Empty for an unknown quest.
std::string GetQuestTitle(int qid);
// Whether the quest's goal is a floor to reach, its "value" a chapter x 100 + a floor.
bool AsksForAFloor(const TableRow& quest);
// The title of a row of the quest or the season quest table: its text with its goal.
std::string TitleOf(const TableRow& quest);

} // namespace Quests
