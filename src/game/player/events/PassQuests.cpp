/*
 * Puts the pass's daily and season quests in order and tells which can be taken. Daily quests get
 * their counters and done marks from JEventData, season quests from LumenPassData, and the goals
 * of both come from the tables. HasTakable walks the sorted lists through IsTakable. It checks
 * first that both records exist; a caller of the other functions must have them loaded.
 */
#include "game/player/events/PassQuests.h"

#include "base/data/Lists.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"

#include <algorithm>

namespace PassQuests {
namespace {

constexpr int FirstLaterQuest = 99001, FirstOpenPrerequisite = 91701, LastOpenPrerequisite = 91899;

const LumenPassData& Pass() {
    return *LumenPassData::Instance;
}

float Ratio(int progress, int target) {
    // A goal of 0 or less gives the progress itself instead of dividing, so such a season quest is
    // complete from a progress of 1.
    return target > 0 ? float(progress) / float(target) : float(progress);
}

bool IsSeasonComplete(int qid) {
    return Ratio(SeasonProgress(qid), Tables::GetAsInt("season_quest", qid, "value")) >= 1;
}

} // namespace

int DailyProgress(const TableRow& quest) {
    // The row's own category decides the flag, since DailyList also lets in categories other than
    // "daily".
    return JEventData::Instance->GetQuestValue(quest["type"], quest["category"] == "daily");
}

int SeasonProgress(int qid) {
    return Pass().GetQuestValue(Tables::Get("season_quest", qid)["type"]);
}

bool IsTakable(int qid, bool daily) {
    if (!daily) return IsSeasonComplete(qid) && !Pass().IsDoneQuest(qid) && Pass().IsEnableToQuest(qid);
    const TableRow quest = Tables::Get("quest", qid);
    return DailyProgress(quest) >= quest.Int("value") &&
           !JEventData::Instance->IsDoneQuest(qid, quest["category"] == "daily");
}

bool HasTakable(bool daily) {
    if (!LumenPassData::Instance || !JEventData::Instance) return false;
    if (!daily) {
        // The whole list is searched: a complete quest whose day has not come stands near the
        // front and still cannot be taken.
        for (int qid : SeasonList())
            if (IsTakable(qid, false)) return true;
        return false;
    }
    // Takable daily quests sort first: the search ends at the second that is not.
    int notTakable = 0;
    for (int qid : DailyList()) {
        if (IsTakable(qid, true)) return true;
        if (++notTakable == 2) return false;
    }
    return false;
}

std::vector<int> DailyList() {
    const JEventData& events = *JEventData::Instance;
    std::vector<int> list;
    for (const TableRow& quest : Tables::Get("quest")) {
        const std::string& category = quest["category"];
        if (category == "normal" || category == "beginner") continue;
        if (quest["condition_type"] == "quest_clear" && category == "daily") {
            const int before = quest.Int("condition_value");
            const bool opened = Contains(events.DoneQuestsDaily, before);
            // A daily quest that waits for 91750 is listed at once; one that waits for 90005 is
            // listed only when that id is in DoneQuestsDaily.
            if (!opened && (before < FirstOpenPrerequisite || before > LastOpenPrerequisite)) continue;
        }
        list.push_back(quest.Id());
    }
    struct Key {
        bool Early, Done;
        float Ratio;
        int Id;
    };
    const auto keyOf = [&](int qid) {
        const TableRow quest = Tables::Get("quest", qid);
        const bool done = quest["category"] == "daily" && events.IsDoneQuest(qid, true);
        return Key{qid < FirstLaterQuest, done, Ratio(DailyProgress(quest), quest.Int("value")), qid};
    };
    std::ranges::stable_sort(list, [&](int a, int b) {
        const Key x = keyOf(a), y = keyOf(b);
        if (x.Early != y.Early) return !x.Early;
        if (x.Done != y.Done) return !x.Done;
        // The ratio is not capped, so 12 of 10 (1.2) goes before 10 of 10 (1.0).
        if (x.Ratio != y.Ratio) return x.Ratio > y.Ratio;
        // The id settles ties, which keeps the order the same from call to call.
        return x.Id < y.Id;
    });
    return list;
}

std::vector<int> SeasonList() {
    // Positions are sorted rather than ids, so that the season's order can settle ties. With ids
    // {30, 10, 20}, where 30 is done and 20 complete, the result is {20, 10, 30}.
    std::vector<int> positions;
    for (int i = 0; i < Count(Pass().QuestIds); ++i)
        positions.push_back(i);
    std::ranges::stable_sort(positions, [](int a, int b) {
        const int x = Pass().QuestIds[a], y = Pass().QuestIds[b];
        const bool doneX = Pass().IsDoneQuest(x), doneY = Pass().IsDoneQuest(y);
        if (doneX != doneY) return !doneX;
        const bool completeX = IsSeasonComplete(x), completeY = IsSeasonComplete(y);
        if (completeX != completeY) return completeX;
        return a < b;
    });
    std::vector<int> ids;
    for (int position : positions)
        ids.push_back(Pass().QuestIds[position]);
    return ids;
}

} // namespace PassQuests
