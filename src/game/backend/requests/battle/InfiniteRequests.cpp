/*
 * Sends the infinite dungeon's requests: start, finish, ranking and reward. The finish draws on
 * three sources: the caller's InfiniteResult for figures, InfiniteData for the mode, day, drops
 * and quest counts, and JDungeonData for the gold factor. Both shared instances must therefore
 * exist and still describe the run when it is called.
 */
#include "game/backend/requests/battle/InfiniteRequests.h"

#include "base/math/Numeric.h"
#include "game/backend/requests/battle/BattleFragments.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"

namespace Common::JNet {

// The mode flags come from the caller here, whereas the finish reads them from InfiniteData, so
// the two must agree.
void StartInfiniteGame(int energy, int arcade, int events, const ReplyCallback& callback,
                       const ErrorCallback& errorCallback) {
    const Value request =
        Value::Object({{"energy", energy}, {"is_arcade", arcade}, {"is_event", events}, {"appver", AppVersion()}});
    AddChangedLoadout(request);
    // One play is counted under two separate event ids.
    EventPayload().Add(LimitedEvent::playing_id, 1).Add(LimitedEvent::start_playing_id, 1).WriteTo(request);
    SendStart("start_infinite_game", request, callback, errorCallback);
}

void FinishInfiniteGame(const InfiniteResult& result, const ReplyCallback& callback,
                        const ErrorCallback& errorCallback) {
    const InfiniteData& run = *InfiniteData::Instance;
    // Needed only for the gold factor, which depends on the current chapter and its difficulty
    // even in this mode.
    const JDungeonData& chapter = *JDungeonData::Instance;
    const Value request = Value::Object({
        {"wave", result.wave},
        {"gold", result.gold},
        {"sstone", result.ss},
        {"mps", result.mps},
        {"mts", result.mts},
        {"record", result.pt},
    });
    // The stones are matched to the shown keys by position, so their order must stay as it is.
    AddEachPart(request, CurrencyKeys::ShownMagicStones,
                {result.ms_1, result.ms_2, result.ms_3, result.ms_4, result.ms_5});
    request.Add("el", result.elixir);
    AddHeroSnapshot(request, result.hero);
    AddAll(request, {{"is_proceed", result.isClear},
                     {"appver", AppVersion()},
                     {"is_arcade", int(run.IsArcadeMode)},
                     {"uexp", result.exp}});
    AddSkills(request);
    request.Add("hid", JUser::MainHeroId);
    AddUsedEquipments(request, GearForm::FixedSlots);
    request.Add("gold_multi", BattleGold::GetGoldMulti(chapter.CurChapter(), chapter.OrgDiff));
    // "is_event" is not a plain flag in the finish: an event run sends the season number of the
    // dungeon event, any other run sends 0.
    AddAll(request,
           {
               {"is_subscribing", SubscriptionCount()},
               {"pow", result.hero.pow},
               {"day", run.Day},
               {"is_event", run.IsEventMode ? LimitedEventData::Instance->GetEventSeason(LimitedEvent::dungeon) : 0},
           });
    AddDropLists(request, run);
    AddQuestCounters(request, run);
    // The pets dropped are counted for the event, and the tokens go as balls first, then pet
    // papers.
    EventPayload().AddPetPieces(Count(run.DroppedPet)).AddTokens(run.EventBall, run.EventPetPaper).WriteTo(request);
    Send("finish_infinite_game", request, callback, errorCallback);
}

// The slice has the same form as the one DimensionRanking sends; "is_arcade" is added because this
// mode has two boards.
void InfiniteRanking(int isArcade, int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback) {
    // The board comes first, then the slice.
    const Value request = Value::Object({{"is_arcade", isArcade}});
    for (const auto& [key, value] : RankingSlice(min, max, include_top, last_season).Members())
        request.Add(key, value);
    Send("infinite_ranking", request, callback, errorCallback);
}

// Each board's reward is taken by its own request, chosen by `isArcade`.
void InfiniteTakeReward(int isArcade, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("infinite_take_reward", Value::Object({{"is_arcade", isArcade}}), callback, errorCallback);
}

} // namespace Common::JNet
