/*
 * Sends the requests of the dimension mode: start, finish, ranking and season reward. The finish
 * joins two sources, the DimensionResult filled in by the caller for figures and currencies, and
 * the shared DodgeData for drops and quest counts, so that instance must still hold the run when
 * it is called.
 */
#include "game/backend/requests/battle/DimensionRequests.h"

#include "game/backend/requests/battle/BattleFragments.h"
#include "game/player/modes/endless/DodgeData.h"

namespace Common::JNet {

// The energy is fixed at 1, and the event payload is written although nothing is added to it.
void StartDimension(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"energy", 1}, {"appver", AppVersion()}});
    AddChangedLoadout(request);
    EventPayload().WriteTo(request);
    SendStart("start_dimension", request, callback, errorCallback);
}

// This mode's bosses count for no quest, so it has no "bcnt".
void FinishDimension(const DimensionResult& result, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const DodgeData& run = *DodgeData::Instance;
    const Value request = Value::Object({
        {"score", result.score},
        {"record", result.play_time},
        {"gold", result.gold},
        {"gold_multi", result.multipliers.gold_mul},
        {"uexp", result.exp},
        {"exp_multi", result.multipliers.exp_mul},
        {"mps", result.mana_power_stone},
    });
    AddEachPart(
        request, CurrencyKeys::ShownMagicStones,
        {result.magic_stone_1, result.magic_stone_2, result.magic_stone_3, result.magic_stone_4, result.magic_stone_5});
    // "appver" goes with both the start and the finish.
    AddAll(request, {{"sstone", result.skill_stone}, {"appver", AppVersion()}});
    AddDropLists(request, run);
    request.Add("dropped_resources", DroppedResources(run));
    AddRunSummary(request, GearForm::FixedSlots);
    // "pow" is added separately from AddHeroSnapshot, as FinishInfiniteGame also does.
    request.Add("pow", result.hero.pow);
    AddHeroSnapshot(request, result.hero);
    // Written out key by key because AddQuestCounters, which the other modes use, is not called
    // here.
    AddAll(request, {{"mcnt", run.QuestDiedMonsterCount},
                     {"gsps", run.QuestGotSpecialSkill},
                     {"gss", run.QuestGotSubSkill},
                     {"ues", run.QuestUseExtraSkill}});

    EventPayload events;
    events.Add(LimitedEvent::dimension_defeat, int(result.score));
    // Takes the run to add its events to the same payload, so it has to come before WriteTo.
    CheckBaseEvnetDatas(events, &run);
    events.WriteTo(request);
    Send("finish_dimension", request, callback, errorCallback);
}

void DimensionRanking(int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    Send("dimension_ranking", RankingSlice(min, max, include_top, last_season), callback, errorCallback);
}

// There is a single board, so the request needs no key to name one.
void DimensionTakeReward(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("dimension_take_reward", Value::Object(), callback, errorCallback);
}

} // namespace Common::JNet
