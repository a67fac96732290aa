/*
 * Keeps the schedule of limited-time events and decides which of them are open to this player.
 * ApplyData rebuilds the schedule, with each event's value keys and rows, while ApplyValues merges
 * the counters that those keys name. Both can lead to _AddToEnabled, which stores the decision of
 * IsOpenToPlayer in Enabled for IsEnable to read. Since some decisions depend on counters, they
 * are only as fresh as the last refresh. The remaining methods look up values or format the dates.
 */
#include "game/player/events/LimitedEventData.h"

#include "base/data/Lists.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "rules/events/LimitedEventRules.h"

#include <algorithm>

COMPONENT(LimitedEventData, Component)

using enum LimitedEvent;

namespace {

// A schedule entry is its start, end and season, and then its value keys.
constexpr int FirstValueKey = 3;
constexpr int AttendanceDays = 7;
constexpr const char* DatePattern = "MM/dd HH:mm";

// The entries of these events carry a mileage track in places 5 to 7. Beginner mileage events have
// one too, but ApplyRows finds those by rule.
const std::vector<LimitedEvent> DatedMileageEvents = {
    use_energy,        fight_boss,        playing_id,      attendance,        halloween,
    newyear,           dimension_defeat,  exchange_pet,    exchange_pet_dark, exchange_pet_lightning,
    exchange_pet_fire, exchange_pet_wind, exchange_pet_ice};

// The cell under an empty name is not read.
using Columns = std::vector<std::string>;
// A name's position is the position of its cell: here cell 2 becomes "limit" and cell 3 "ctype".
const Columns ExchangeColumns = {"rtype", "rvalue", "limit", "ctype", "cvalue"};
const Columns BoardColumns = {"rtype", "rvalue", "limit", "sub_reward", "svalue"};
const Columns QuestColumns = {"rtype", "rvalue", "limit", "qvalue", "qcount"};
const Columns GaugeColumns = {"rtype", "rvalue", "", "qvalue", "qcount"};

// A given eventType is added to each row as one more column, "eventtype", which is not among the
// cells.
EventRows ReadRows(const Value& cellsById, const Columns& columns, const std::string& eventType = "") {
    EventRows rows;
    for (const auto& [id, cells] : cellsById.ObjectMembers()) {
        EventRow& row = rows[id];
        for (int i = 0; i < Count(columns); ++i)
            if (!columns[i].empty()) row[columns[i]] = cells[i].AsText();
        if (!eventType.empty()) row["eventtype"] = eventType;
    }
    return rows;
}

// The ids are text but are compared as numbers, so "2" comes before "10".
EventRows SortedById(const EventRows& rows) {
    std::vector<std::string> ids = rows.Keys();
    std::ranges::sort(ids, {}, ParseInt);
    EventRows sorted;
    for (const std::string& id : ids)
        sorted.Add(id, rows.at(id));
    return sorted;
}

// Each track an array, which null is not.
template <class T>
std::vector<T> Track(const Value& list) {
    std::vector<T> track;
    for (const Value& item : list.ArrayItems())
        track.push_back(item.As<T>());
    return track;
}

// Place 5 holds the progress that each step needs, 6 the reward types and 7 the amounts. The
// number of steps is taken from place 5 alone.
AccumulateEventData ReadMileage(const Value& entry) {
    return {entry[5].Size(), Track<int>(entry[5]), Track<std::string>(entry[6]), Track<int>(entry[7])};
}

std::string DateText(int64_t instant) {
    return ToText(JServerTime::Instance->MilliSecondsToDateTime(instant), DatePattern);
}

} // namespace

void LimitedEventData::ApplyData(const Value& data, bool refresh) {
    if (data.IsNull()) return;
    ClearSchedule();
    for (const auto& [name, entry] : data.Members()) {
        const std::vector<Value> items = entry.ArrayItems();
        // A name that is a number, or that is no member of LimitedEvent, is skipped without an
        // error, so the schedule may hold events that this enum does not know.
        const std::optional<LimitedEvent> event = TryParseInt(name) ? std::nullopt : TryParseEnum<LimitedEvent>(name);
        if (!event) continue;

        StartAt.Add(*event, entry[0].AsInt64());
        EndAt.Add(*event, entry[1].AsInt64());
        Seasons.Add(*event, entry[2].AsInt());
        std::vector<std::string>& keys = ValueKeys[*event];
        // Everything from place 3 on is kept as text, rows included, so that index k of the value
        // keys is place k + 3 of the entry: KeyAt(event, 5) reads place 8.
        for (int i = FirstValueKey; i < Count(items); ++i)
            keys.push_back(items[i].AsText());
        ApplyRows(*event, entry);
        // Comes after ApplyRows, because a beginner event needs its number of steps for the
        // decision. Without refresh, Enabled stays empty and IsEnable answers false until a later
        // Refresh or ApplyValues.
        if (refresh) _AddToEnabled(*event);
    }
}

// Each login, a second one after linking an account too, sends the whole schedule, which replaces the last one; an
// event that it no longer holds is no longer enabled.
void LimitedEventData::ClearSchedule() {
    // Values is not cleared here: the counters arrive separately, through ApplyValues.
    StartAt.clear();
    EndAt.clear();
    Seasons.clear();
    ValueKeys.clear();
    Enabled.clear();
    AccumulateEventDatas.clear();
    EventGachaRewardDatas.clear();
    EventGagueDatas.clear();
}

void LimitedEventData::ApplyRows(LimitedEvent event, const Value& entry) {
    const std::string name = EnumName(event);
    // The size tests guard the places read below: place 7 needs at least 8 elements, and place 8
    // at least 9. A shorter entry of those events gets no rows, but keeps its dates and keys.
    const int size = entry.Size();
    if (Contains(DatedMileageEvents, event) || LimitedEventRules::IsBeginnerMileageEvent(name)) {
        AccumulateEventDatas.Add(event, ReadMileage(entry));
    } else if ((event == xmas_drop || event == magic_drop || event == miracle_drop) && size >= 8) {
        EventGachaRewardDatas.Add(name, SortedById(ReadRows(entry[7], ExchangeColumns)));
    } else if ((event == bingo_dungeon || event == oh_my_pet) && size >= 9) {
        EventGachaRewardDatas.Add(name, SortedById(ReadRows(entry[8], BoardColumns, name)));
    } else if ((event == start_grow_event || event == grow_event) && size >= 8) {
        EventGachaRewardDatas.Add(name, ReadRows(entry[5], QuestColumns, name));
        // The gauge is in place 7 of an entry with exactly 8 elements, and in place 8 of a longer
        // one.
        EventGagueDatas.Add(name, ReadRows(entry[size == 8 ? 7 : 8], GaugeColumns, name));
    } else if (event == bingo_quest && size >= 8) {
        EventGagueDatas.Add(name, ReadRows(entry[5], QuestColumns, name));
    }
}

void LimitedEventData::ApplyValues(const Value& data) {
    if (data.IsNull()) return;
    // Keys that the reply does not name keep their values. The refresh afterwards is needed
    // because attendance and the beginner events open and close by these counters.
    for (const auto& [key, value] : data.Members())
        Values[key] = value;
    Refresh();
}

void LimitedEventData::Refresh() {
    Refresh(StartAt.Keys());
}

void LimitedEventData::Refresh(const std::vector<LimitedEvent>& events) {
    for (LimitedEvent event : events)
        _AddToEnabled(event);
}

bool LimitedEventData::_AddToEnabled(LimitedEvent event) {
    if (!StartAt.contains(event) || !EndAt.contains(event)) return false;
    // Add does not replace an entry, so the old decision goes first. Should the new one throw, the
    // event is left without an entry and counts as not enabled.
    Enabled.erase(event);
    return Enabled.Add(event, IsOpenToPlayer(event));
}

// Attendance closes at an instant of the player's own, and a new player's events last until they are finished.
bool LimitedEventData::IsOpenToPlayer(LimitedEvent event) const {
    if (event == attendance) {
        // The scheduled end is not consulted for attendance. The closing instant is the value
        // under key 5, and the days taken are under key 1: with 6 taken it is still open, with 7
        // it is closed.
        const int64_t now = JServerTime::Instance->Now(), closesAt = GetValueAsLong(KeyAt(event, 5));
        return StartAt.at(event) <= now && now <= closesAt && NumberAt(event, 1) < AttendanceDays;
    }
    const std::string name = EnumName(event);
    if (LimitedEventRules::IsBeginnerMileageEvent(name))
        return LimitedEventRules::IsBeginnerEventRunning(name, NumberAt(event, LimitedEventRules::MileageTakenAt),
                                                         AccumulateEventDatas.at(event).count);
    if (name == LimitedEventRules::BeginnerGaugeEvent) {
        // The gauge rows may be absent, as ApplyRows skips a short entry, and then count as 0
        // steps.
        const EventRows* steps = EventGagueDatas.TryGet(name);
        return LimitedEventRules::IsBeginnerEventRunning(name, NumberAt(event, LimitedEventRules::GaugeTakenAt),
                                                         steps ? Count(*steps) : 0);
    }
    return IsEnableRealTime(event);
}

bool LimitedEventData::IsEnable(LimitedEvent event) const {
    // The stored decision is necessary for every event. Two events also need their mode to be
    // open, which is asked at each call and is false while the mode has no instance.
    if (!Enabled.GetOr(event)) return false;
    if (event == start_fight_boss) return BossBattleData::Instance && BossBattleData::Instance->IsEliteOpened();
    if (event == start_playing_id) return InfiniteData::Instance && InfiniteData::Instance->IsOpened();
    return true;
}

bool LimitedEventData::IsEnableRealTime(LimitedEvent event) const {
    if (!StartAt.contains(event) || !EndAt.contains(event)) return false;
    const int64_t now = JServerTime::Instance->Now();
    // Both the first and the last millisecond belong to the event.
    return StartAt.at(event) <= now && now <= EndAt.at(event);
}

// The event must be in the current schedule, since its list of keys is looked up without a
// fallback.
const std::string& LimitedEventData::KeyAt(LimitedEvent event, int index) const {
    return At(ValueKeys.at(event), index);
}

int LimitedEventData::GetValueAsInt(const std::string& key) const {
    // Goes through text, so that a value that is no whole number gives 0 instead of an error.
    return TryParseInt(GetValue<std::string>(key)).value_or(0);
}

int64_t LimitedEventData::GetValueAsLong(const std::string& key) const {
    return GetValue<int64_t>(key);
}

std::string LimitedEventData::GetValueAsString(const std::string& key) const {
    return Values.GetOr(key, "unknown").AsText();
}

Value LimitedEventData::GetValueAsList(const std::string& key) const {
    const Value list = GetValue(key);
    // Null passes, as it stands for a list not sent yet. Any other value that is not an array is
    // an error.
    if (!list.IsNull() && !list.IsArray()) Fail("the event value {0} is not a list", key);
    return list;
}

std::string LimitedEventData::GetEventPeriodTimeStr(LimitedEvent event, const std::string& prefix) const {
    // Testing EndAt covers StartAt too, because ApplyData fills StartAt first.
    if (!EndAt.contains(event)) return "";
    return prefix + Format("{0} ~ {1}", DateText(StartAt.at(event)), DateText(EndAt.at(event)));
}

std::string LimitedEventData::GetEventEndTimeStr(LimitedEvent event, const std::string& prefix) const {
    return EndAt.contains(event) ? prefix + DateText(EndAt.at(event)) : "";
}

std::string LimitedEventData::GetRemainEventTimeStr(LimitedEvent event, int checkLevel,
                                                    const std::string& prefix) const {
    if (!EndAt.contains(event)) return "";
    const JServerTime& time = *JServerTime::Instance;
    const TimeSpan left = time.MilliSecondsToDateTime(EndAt.at(event)) - time.NowDateTime();
    // Days are tested first, since the clock has no place for them. With 5:03:09 left, level 2
    // gives the prefix and "05:03:09", while levels 0 and 1 give 5 hours. With 42:10 left, level 1
    // gives the prefix and "42:10", and level 0 gives 42 minutes. The prefix goes only before a
    // clock.
    if (left.Days() >= 1) return OrvikTrans::Str("{0}일 남음", left.Days());
    if (checkLevel > 1) return prefix + ToText(left, "hh\\:mm\\:ss");
    if (left.Hours() >= 1) return OrvikTrans::Str("{0}시간 남음", left.Hours());
    if (checkLevel == 1) return prefix + ToText(left, "mm\\:ss");
    // The last minute shows as 1, not 0.
    return OrvikTrans::Str("{0}분 남음", Max(left.Minutes(), 1));
}
