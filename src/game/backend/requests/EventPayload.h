// The limited-event counters that a request advances. Events report in the order in which they are added, and only
// while they run.
#pragma once

#include "base/data/Value.h"
#include "game/player/events/LimitedEvent.h"

class BattleData;

namespace Common::JNet {

class EventPayload {
public:
    // The amounts go to the event's first counters; nearly every event has one.
    EventPayload& Add(LimitedEvent event, int amount) { return Add(event, std::vector{amount}); }
    EventPayload& Add(LimitedEvent event, const std::vector<int>& amounts);
    // Reports the counters of `event` while `running` runs.
    EventPayload& AddDuring(LimitedEvent running, LimitedEvent event, const std::vector<int>& amounts);
    // Reports the counter without listing the event.
    EventPayload& AddUnlisted(LimitedEvent event, int amount);
    // The two events that count energy, and the six that count pet pieces.
    EventPayload& AddEnergy(int energy);
    EventPayload& AddPetPieces(int pieces);
    // Event balls, then pet posters.
    EventPayload& AddTokens(int balls, int petPapers);
    // One battle for Halloween and for the New Year.
    EventPayload& AddSeasonalBattle();

    // Adds "efs", "evs" and "limited_events", even when they are empty.
    void WriteTo(const Value& request) const;

private:
    void AddCounters(LimitedEvent event, const std::vector<int>& amounts);

    std::vector<std::string> counters;
    std::vector<int> values;
    std::vector<std::string> events;
};

// A run's pet pieces and tokens, which are 0 without a record, and one battle for each seasonal event.
void CheckBaseEvnetDatas(EventPayload& payload, const BattleData* battleData);

} // namespace Common::JNet
