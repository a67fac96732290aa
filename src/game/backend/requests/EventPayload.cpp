/*
 * Collects the event counters of a request and writes them into it at the end. The adders lead to
 * AddCounters, which is reached only for running events, so callers can add events without
 * checking them first. Counters and values grow together and match by index; the list of event
 * names is separate and can be shorter or longer than neither rule suggests, so it must not be
 * matched by index.
 */
#include "game/backend/requests/EventPayload.h"

#include "base/math/Numeric.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleData.h"

namespace Common::JNet {

using enum LimitedEvent;

EventPayload& EventPayload::Add(LimitedEvent event, const std::vector<int>& amounts) {
    return AddDuring(event, event, amounts);
}

// The name is listed once however many amounts there are: {3, 5} adds two counters with 3 and 5,
// and one event. An amount of 0 is still reported.
EventPayload& EventPayload::AddDuring(LimitedEvent running, LimitedEvent event, const std::vector<int>& amounts) {
    if (LimitedEventData::IsRunning(running)) {
        AddCounters(event, amounts);
        events.push_back(EnumName(event));
    }
    return *this;
}

EventPayload& EventPayload::AddUnlisted(LimitedEvent event, int amount) {
    if (LimitedEventData::IsRunning(event)) AddCounters(event, {amount});
    return *this;
}

void EventPayload::AddCounters(LimitedEvent event, const std::vector<int>& amounts) {
    // Looked up only for a running event, which must have an entry with at least as many keys as
    // there are amounts.
    const std::vector<std::string>& keys = LimitedEventData::Instance->ValueKeys.at(event);
    for (int i = 0; i < Count(amounts); ++i) {
        counters.push_back(At(keys, i));
        values.push_back(amounts[i]);
    }
}

// The same energy is counted in full for each of the two events that runs, not divided between
// them.
EventPayload& EventPayload::AddEnergy(int energy) {
    return Add(use_energy, energy).Add(start_use_energy, energy);
}

EventPayload& EventPayload::AddPetPieces(int pieces) {
    for (LimitedEvent event : {exchange_pet, exchange_pet_dark, exchange_pet_fire, exchange_pet_ice,
                               exchange_pet_lightning, exchange_pet_wind})
        Add(event, pieces);
    return *this;
}

EventPayload& EventPayload::AddTokens(int balls, int petPapers) {
    return Add(drop_gball, balls).Add(oh_my_pet, petPapers);
}

EventPayload& EventPayload::AddSeasonalBattle() {
    return Add(halloween, 1).Add(newyear, 1);
}

void EventPayload::WriteTo(const Value& request) const {
    request.Add("efs", counters);
    request.Add("evs", values);
    request.Add("limited_events", events);
}

// The record may be null; the seasonal battle is counted even then.
void CheckBaseEvnetDatas(EventPayload& payload, const BattleData* battleData) {
    payload.AddPetPieces(battleData ? Count(battleData->DroppedPet) : 0)
        .AddTokens(battleData ? battleData->EventBall : 0, battleData ? battleData->EventPetPaper : 0)
        .AddSeasonalBattle();
}

} // namespace Common::JNet
