// The schedule of the limited-time events, and the player's progress in them.
#pragma once

#include "base/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/player/events/LimitedEvent.h"

class Value;

class LimitedEventData : public SingletonAllTime<LimitedEventData> {
public:
    OrderedMap<LimitedEvent, int> Seasons;
    // The names of each event's counters and records.
    OrderedMap<LimitedEvent, std::vector<std::string>> ValueKeys;
    OrderedMap<LimitedEvent, bool> Enabled;

    // Merges a reply's "limited_event_value"; null does nothing.
    void ApplyValues(const Value& data);

    bool IsEnable(LimitedEvent event) const;
    // The same, for callers that may run before there is a schedule.
    static bool IsRunning(LimitedEvent event) { return Instance && Instance->IsEnable(event); }
    int GetEventSeason(LimitedEvent event) const { return Seasons.GetOr(event); }
};
