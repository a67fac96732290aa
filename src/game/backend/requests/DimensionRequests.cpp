/*
 * Builds the dimension mode's requests: start, finish, ranking and reward. The finish does most of
 * the work, joining the caller's result with the drops and counters of the current DodgeData,
 * which must exist until then. The shared battle helpers fill the request first, and the event
 * counters are written last, just before sending.
 */
#include "game/backend/requests/DimensionRequests.h"

#include "game/backend/requests/BattleFragments.h"
#include "game/battle/modes/DodgeData.h"

namespace Common::JNet {

// The energy is fixed at 1 and goes into the request itself; no event counter is advanced at the
// start.
void StartDimension(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    SendStart("start_dimension", Value::Object({{"energy", 1}, {"appver", AppVersion()}}), {}, callback, errorCallback);
}

void FinishDimension(const DimensionResult& result, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const DodgeData& run = *DodgeData::Instance;
    const Value request = Value::Object({
        {"score", result.score},
        {"record", result.play_time},
        {"gold", result.gold},
        {"uexp", result.exp},
        {"mps", result.mana_power_stone},
        {"sstone", result.skill_stone},
        {"pow", result.hero.pow},
        {"appver", AppVersion()},
        {"dropped_resources", DroppedResources(run)},
    });
    // The position in the list gives the number in the key, so the five stones must keep their
    // order.
    AddNumbered(
        request, "stone_",
        {result.magic_stone_1, result.magic_stone_2, result.magic_stone_3, result.magic_stone_4, result.magic_stone_5});
    AddMultipliers(request, result.multipliers);
    AddDropLists(request, run);
    AddRunSummary(request, GearForm::FixedSlots);
    AddHeroSnapshot(request, result.hero);
    AddQuestCounters(request, run);
    // Has to follow the helpers that fill the request, because a removal affects only what has
    // already been added.
    request.Remove("bcnt"); // this mode's bosses count for no quest

    EventPayload events;
    // Event amounts are int, so the score is converted here, while "score" above is sent
    // unconverted.
    events.Add(LimitedEvent::dimension_defeat, int(result.score));
    // The run is passed as the record, so pet pieces and tokens are its own and not the zeros used
    // without one.
    CheckBaseEvnetDatas(events, &run);
    events.WriteTo(request);
    Send("finish_dimension", request, callback, errorCallback);
}

void DimensionRanking(int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    Send("dimension_ranking", RankingSlice(min, max, include_top, last_season), callback, errorCallback);
}

void DimensionTakeReward(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("dimension_take_reward", Value::Object(), callback, errorCallback);
}

} // namespace Common::JNet
