// The limited-time events: their schedule and rows, which come with the login, and the player's counters, which later
// replies update. Whether an event is enabled is decided at a refresh, not each time it is asked.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Value.h"
#include "game/framework/Singleton.h"
#include "game/player/events/LimitedEvent.h"

// A mileage track: the progress that each step needs, and its reward.
struct AccumulateEventData {
    int count = 0;
    std::vector<int> use;
    std::vector<std::string> type;
    std::vector<int> reward;
};

// Cells by column, and such rows by id.
using EventRow = OrderedMap<std::string, std::string>;
using EventRows = OrderedMap<std::string, EventRow>;

class LimitedEventData : public SingletonAllTime<LimitedEventData> {
public:
    // After this many resets a board is the last one.
    static constexpr int GachaRewardEventMaxResetCount = 4;

    OrderedMap<LimitedEvent, int64_t> StartAt, EndAt;
    OrderedMap<LimitedEvent, int> Seasons;
    // The names of each event's counters and records in Values. A few places hold a plain number instead.
    OrderedMap<LimitedEvent, std::vector<std::string>> ValueKeys;
    OrderedMap<LimitedEvent, bool> Enabled;
    OrderedMap<std::string, Value> Values;
    OrderedMap<LimitedEvent, AccumulateEventData> AccumulateEventDatas;
    // By the event's name: exchange, board and growth rows; and gauge steps and bingo lines.
    OrderedMap<std::string, EventRows> EventGachaRewardDatas, EventGagueDatas;

    // These take "limited_event_data", whose whole schedule each login sends anew, and "limited_event_value"; null
    // does nothing. An event named twice in one schedule, or malformed, throws, and those before it stay applied.
    void ApplyData(const Value& data, bool refresh);
    void ApplyValues(const Value& data);

    void Refresh();
    void Refresh(const std::vector<LimitedEvent>& events);
    // Decides anew whether the event is enabled, and records it.
    bool _AddToEnabled(LimitedEvent event);
    bool IsEnable(LimitedEvent event) const;
    // The same, for callers that may run before there is a schedule.
    static bool IsRunning(LimitedEvent event) { return Instance && Instance->IsEnable(event); }
    // By the dates alone.
    bool IsEnableRealTime(LimitedEvent event) const;
    int GetEventSeason(LimitedEvent event) const { return Seasons.GetOr(event); }

    // An absent key gives 0, "unknown" or null.
    int GetValueAsInt(const std::string& key) const;
    int64_t GetValueAsLong(const std::string& key) const;
    std::string GetValueAsString(const std::string& key) const;
    Value GetValueAsList(const std::string& key) const;
    template <class T = Value>
    T GetValue(const std::string& key) const {
        return Values.contains(key) ? Values.at(key).As<T>() : T();
    }

    // In the device's time; empty for an event that is not scheduled.
    std::string GetEventPeriodTimeStr(LimitedEvent event, const std::string& prefix = "") const;
    std::string GetEventEndTimeStr(LimitedEvent event, const std::string& prefix = "") const;
    // A ticking clock after the prefix shows in the last hour at level 1, and on the whole last day above that.
    std::string GetRemainEventTimeStr(LimitedEvent event, int checkLevel, const std::string& prefix = "") const;

    bool HasGetReward(LimitedEvent event) const;
    // How often a row was taken, by the record at that place of the event's value keys.
    int GetValueAsRewardGetCount(LimitedEvent event, int rid, int index) const;
    int GetValueAsRewardGetCount(LimitedEvent event, const std::string& rid, int index) const;
    // Only drop_gball has such limits.
    bool IsLimitGetReward(LimitedEvent event, const std::string& rid) const;
    // The kills of one boss that count for fight_boss.
    int GetValueAsBossBattleCount(const std::string& key) const;

private:
    void ClearSchedule();
    void ApplyRows(LimitedEvent event, const Value& entry);
    bool IsOpenToPlayer(LimitedEvent event) const;

    const std::string& KeyAt(LimitedEvent event, int index) const;
    int NumberAt(LimitedEvent event, int index) const { return GetValueAsInt(KeyAt(event, index)); }
    Value RecordAt(LimitedEvent event, int index) const { return GetValue(KeyAt(event, index)); }

    bool CanAffordDraw(LimitedEvent event) const;
    bool HasBoardReward(LimitedEvent event) const;
    bool HasBingoReward() const;
    bool HasExchange(LimitedEvent event) const;
    bool HasRecipe() const;
    bool HasGaugeReward() const;
    bool HasGrowthReward(LimitedEvent event) const;
    int GrowthProgress(LimitedEvent event, const std::string& quest) const;
    bool HasMileageReward(LimitedEvent event) const;
};
