/*
 * Merges event replies into the player's counters and lists of finished quests, and derives from
 * them which features are unlocked. ApplyData hands each key to its merge and ends with
 * ApplyCheckData, which joins the quest table with DoneQuests. The getters then answer from
 * memory. Data is separate from all this: it goes through Save and Load to a file of its own.
 */
#include "game/player/events/JEventData.h"

#include "base/data/Bounds.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/player/events/ReplyMerging.h"
#include "rules/events/BeginnerQuests.h"

COMPONENT(JEventData, Component)
RECORD(EventSaveData, HalloweenNoShowCount, NewyearNoShowCount)

using Common::JData;

namespace {

constexpr int NewUserEventDays = 7;

const OrderedMap<std::string, int JEventData::*> Numbers = {
    {"nu_1", &JEventData::NewUserValue_1},    {"nu_2", &JEventData::NewUserValue_2},
    {"av_1", &JEventData::AttendanceValue_1}, {"av_2", &JEventData::AttendanceValue_2},
    {"wgc", &JEventData::WelcomeGachaCount},
};

// Both ends are exclusive, so the retired ids run from 91701 to 91899.
bool IsRetired(int qid) {
    return qid > 91700 && qid < 91900;
}

} // namespace

void JEventData::ApplyData(const Value& data) {
    if (data.IsNull()) return;
    for (const auto& [key, value] : data.Members()) {
        if (key == "quests") ApplyQuestData(value);
        if (key == "dquests") ApplyDailyQuestData(value);
        if (key == "done_quests") MergeIds(DoneQuests, value);
        if (key == "done_dquests") MergeIds(DoneQuestsDaily, value);
        if (Numbers.contains(key)) this->*Numbers.at(key) = value.AsInt();
    }
    // Has to come last, since it reads DoneQuests, and the keys may arrive in any order.
    ApplyCheckData();
}

void JEventData::ApplyQuestData(const Value& data) {
    MergeCounters(Quests, data);
}

void JEventData::ApplyDailyQuestData(const Value& data) {
    MergeCounters(QuestsDaily, data);
}

void JEventData::ApplyCheckData() {
    for (const TableRow& quest : Tables::Get("quest")) {
        const int qid = quest.Int("qid");
        const std::string& key = quest["check_key"];
        // A check key of "x" gets no entry. Where several rows share a key, the last in table
        // order decides both the flag and the id.
        if (IsRetired(qid) || key == "x") continue;
        QuestCheck[key] = IsDoneQuest(qid);
        QuestCheckId[key] = ToText(qid);
    }
}

void JEventData::ApplyAlramsData(const Value& data) {
    // The notice is stored by the Add inside the log's arguments, so removing the log line would
    // lose the notice too.
    for (const auto& [key, value] : data.Members())
        Log::Info(Format("notice {0} = {1}", key, Alrams.Add(key, value.AsInt())));
}

int JEventData::GetQuestValue(const std::string& key, bool daily) const {
    return (daily ? QuestsDaily : Quests).GetOr(key);
}

bool JEventData::IsDoneQuest(int qid, bool daily) const {
    return Contains(daily ? DoneQuestsDaily : DoneQuests, qid);
}

bool JEventData::IsEnableToShowNewUserEvent(bool directly) const {
    // With 3 days reached and 2 rewards taken, a reward is waiting. The event itself runs from the
    // first day reached until the seventh reward is taken, even while none is waiting.
    return directly ? NewUserValue_2 < NewUserValue_1 : NewUserValue_1 >= 1 && NewUserValue_2 < NewUserEventDays;
}

void JEventData::WriteRetentionByQid(int qid) {
    // Both bounds belong to the reported range.
    if (qid >= BeginnerQuests::FirstFloor && qid <= BeginnerQuests::LastReported)
        Common::OrvikLogger::Event("", "EventQuest_" + ToText(qid));
}

void JEventData::WriteRetentionByQid(const std::vector<int>& qids) {
    for (int qid : qids)
        WriteRetentionByQid(qid);
}

std::string JEventData::GetSaveFilePath() {
    return JData::PathOf("/evsd");
}

void JEventData::Save() const {
    JData::_SaveJsonFile(GetSaveFilePath(), Data, true, true);
}

// The counts of fights that a seasonal boss stayed away from, which go back to 0 when it comes.
void JEventData::Load() {
    const auto isSound = [](const EventSaveData& data) {
        return AllWithin(std::vector{data.HalloweenNoShowCount, data.NewyearNoShowCount}, 0,
                         EventSaveData::MostNoShows);
    };
    // If no sound file can be loaded, both counts start again from 0, whatever Data held before.
    Data = JData::TryLoadJsonFile<EventSaveData>(GetSaveFilePath(), true, true, isSound).value_or(EventSaveData());
}
