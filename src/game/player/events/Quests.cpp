/*
 * Lists the open quests of the quest table in their order and tells which are ready to be taken.
 * GetQuestList filters the rows through IsListed, turns each into a Place and sorts those.
 * HasTakableQuest and GetCurrentNewbieQid answer from the head of that list, so a change to the
 * order changes their answers too. Progress and done marks come from JEventData, which must be
 * loaded.
 */
#include "game/player/events/Quests.h"

#include "base/math/Numeric.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "rules/modes/ModeRules.h"

#include <algorithm>
#include <tuple>

namespace Quests {
namespace {

// These quests are never listed, and those up to LastWaivedQuest hold no other quest back.
constexpr int FirstHiddenQuest = 91701, LastWaivedQuest = 91899, LastHiddenQuest = 91999;
constexpr int QuestsThatRaiseTheMark = 2;

bool IsDaily(const TableRow& quest) {
    return quest["category"] == "daily";
}

bool IsDone(const TableRow& quest) {
    return JEventData::Instance->IsDoneQuest(quest.Id(), IsDaily(quest));
}

int Progress(const TableRow& quest) {
    return JEventData::Instance->GetQuestValue(quest["type"], IsDaily(quest));
}

bool IsUnlocked(const TableRow& quest) {
    if (quest["condition_type"] != "quest_clear") return true;
    const int before = quest.Int("condition_value");
    // A quest that is not daily and waits for 91800 is open at once, while one that waits for
    // 91950 must see it done. Daily quests get no such waiver.
    const bool isWaived = !IsDaily(quest) && before >= FirstHiddenQuest && before <= LastWaivedQuest;
    return isWaived || JEventData::Instance->IsDoneQuest(before, IsDaily(quest));
}

bool IsListed(const TableRow& quest) {
    if (quest.Id() >= FirstHiddenQuest && quest.Id() <= LastHiddenQuest) return false;
    // A done daily quest stays in the list, whereas others leave it once done.
    return (IsDaily(quest) || !IsDone(quest)) && IsUnlocked(quest);
}

// The smaller comes first.
using Place = std::tuple<bool, bool, float, int>;

Place PlaceOf(const TableRow& quest) {
    const int target = quest.Int("value");
    // A goal of 0 counts as fully reached, which also avoids the division by zero.
    const float ratio = target == 0 ? 1 : float(Progress(quest)) / float(target);
    // False sorts before true, so the negated first member puts beginner quests ahead, and the
    // second puts undone before done. The ratio is negated to bring the furthest along first: 8 of
    // 10 gives -0.8 and precedes 5 of 10 at -0.5.
    return {!IsNewbieQuest(quest.Id()), IsDone(quest), -ratio, quest.Id()};
}

} // namespace

std::vector<int> GetQuestList(bool includeNormal, bool includeDaily, bool includeBeginner) {
    std::vector<Place> places;
    for (const TableRow& quest : Tables::Get("quest")) {
        const std::string& category = quest["category"];
        // Only these three categories can be switched off; a row of another one passes whatever
        // the flags.
        const bool isLeftOut = (category == "normal" && !includeNormal) || (category == "daily" && !includeDaily) ||
                               (category == "beginner" && !includeBeginner);
        if (!isLeftOut && IsListed(quest)) places.push_back(PlaceOf(quest));
    }
    std::ranges::sort(places);
    std::vector<int> qids;
    // The id is fetched by its type, which compiles only while Place holds a single int.
    for (const Place& place : places)
        qids.push_back(std::get<int>(place));
    return qids;
}

bool HasTakableQuest(bool includeNormal, bool includeDaily, bool includeBeginner) {
    std::vector<int> qids = GetQuestList(includeNormal, includeDaily, includeBeginner);
    // Min keeps resize from padding a shorter list with zeros, which would then be looked up as
    // quest ids.
    qids.resize(Min(Count(qids), QuestsThatRaiseTheMark));
    // Done dailies are still listed and still reach their goal, so they have to be ruled out here.
    return std::ranges::any_of(qids, [](int qid) { return IsTakeable(qid) && !IsDone(Tables::Get("quest", qid)); });
}

bool IsTakeable(int qid) {
    const TableRow quest = Tables::Get("quest", qid);
    return quest && Progress(quest) >= quest.Int("value");
}

bool IsClaimedByAll(const TableRow& quest) {
    const int target = quest.Int("value");
    int progress = Progress(quest);
    // A progress of 3 counts as 1, which reaches a "value" of 1 but not one of 2.
    if (quest["type"] == "pge" && progress > 0) progress = 1;
    if (IsDaily(quest)) progress = Min(progress, target);
    return progress >= target && !JEventData::Instance->IsDoneQuest(quest.Id(), true);
}

int GetCurrentNewbieQid() {
    const std::vector<int> qids = GetQuestList(false, false, true);
    return qids.empty() ? 0 : qids.front();
}

int GetCurrentNewbieQid(bool takable) {
    const int qid = GetCurrentNewbieQid();
    // The condition covers both tests: a qid of 0 is passed through without a table lookup, and
    // another is returned only if its readiness matches `takable`.
    return qid < 1 || IsTakeable(qid) == takable ? qid : 0;
}

std::string GetQuestTitle(int qid) {
    const TableRow quest = Tables::Get("quest", qid);
    return quest.Has("value") ? TitleOf(quest) : "";
}

bool AsksForAFloor(const TableRow& quest) {
    const std::string& type = quest["type"];
    return type == "br" || type == "hbr" || type == "ibr";
}

std::string TitleOf(const TableRow& quest) {
    const int target = quest.Int("value");
    // A "value" of 1203 fills the text with chapter 12 and floor 3; other quests give their goal
    // and a 0.
    return AsksForAFloor(quest) ? OrvikTrans::Str(quest["t_desc"], ModeRules::ChapterOfFloorCode(target),
                                                  ModeRules::FloorOfFloorCode(target))
                                : OrvikTrans::Str(quest["t_desc"], target, 0);
}

} // namespace Quests
