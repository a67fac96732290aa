// The two ranked modes that go on until the hero falls: the infinite dungeon and the dimension.
#include "rules/items/CurrencyKeys.h"
#include "rules/modes/ModeRules.h"
#include "rules/modes/RunLoot.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Runs.h"
#include "server/world/Board.h"
#include "server/world/LimitedEvents.h"
#include "server/world/Seasons.h"
#include "server/world/Standings.h"

namespace Server {
namespace {

using namespace CurrencyKeys;
using namespace ModeRules;

constexpr std::string_view Infinite = "infinite", Dimension = "dimension";
constexpr int GoldPerFloor = 500;
constexpr int FirstFloor = 1;
constexpr double DimensionExpPerMinute = 2, MostDimensionMinutes = 20;
// No kill of the dimension scores more than a boss at the hardest difficulty.
constexpr int64_t MostDimensionKillScore = int64_t(DimensionBossScore * std::end(DimensionScoreFactors)[-1]);

// The infinite dungeon's bonus for each floor, from Sunday.
constexpr std::pair<const char*, int> BonusOfDay[] = {{"fcash", 1},   {HeadStone, 8}, {ArmorStone, 8}, {WeaponStone, 8},
                                                      {WingStone, 8}, {RingStone, 8}, {"ss", 2}};

void TakeLoot(Profile& player, const RunLoot::Reach& run) {
    Runs::TakeCurrencies(player, run);
    Runs::TakeItems(player, run);
    Runs::TakePetsAndCounters(player, run);
}

// Enters a packed score on its board, and returns the "clear_data".
Value Record(Profile& player, Board board, int64_t score, int64_t unit, bool isRecordable, int64_t exp) {
    const int64_t oldBest = board.Score();
    const bool isBest = isRecordable && board.Submit(score);
    Standings::NoteBests(player);
    const Value clearData = Runs::GrantExp(player, exp, board.RankOf(score), board.Total());
    clearData.Set("rank", board.Rank()).Set("old_best", oldBest / unit);
    return clearData.Set("is_best", int(isBest)).Set("is_recordable", int(isRecordable));
}

void PayOutInfinite(Profile& player, const Value& run) {
    Call& call = player.Call;
    // Each wave of the climb drops by the multiplier of its height, which is no more than that of the wave reached.
    const int wave = call.Number("wave", 0, EndlessLastWave);
    // Its record keeps the items and pet pieces of the whole climb.
    const RunLoot::Reach reach{wave, RunLoot::HardcoreGold.At(wave), RunLoot::EndlessKept};
    TakeLoot(player, reach);
    Quests::Count(player, "idh");

    // A run that ends on the floor where it began has climbed nothing, however high that was. The game chooses that
    // floor and reports whether the run got past it; no run begins below the first floor, so a climb that ends there
    // is no climb. A false report wins no more than a report of one floor more would.
    const int floors = call.Flag("is_proceed") && wave > FirstFloor ? wave : 0;
    const auto [bonus, perFloor] = BonusOfDay[run["day"].AsInt()];
    const Value baseReward = call.Reply["base_reward"];
    baseReward.Set("gold", floors * GoldPerFloor).Set(bonus, floors * perFloor);
    Wallet::GrantAll(player, baseReward);

    // The board breaks a tie of floors by the time, which is no shorter than the floor that the climb won.
    const int64_t time = Max(Runs::Measured(call, "record", InfiniteScoreUnit), ShortestClimb);
    const int64_t score = floors > 0 ? PackScore(floors, time, InfiniteScoreUnit) : 0;
    const bool isRecordable = run["is_event"] == 0 && Runs::IsRecordable(player, run);
    const Value clearData =
        Record(player, Board::Infinite(player, run["is_arcade"] == 1), score, InfiniteScoreUnit, isRecordable,
               Runs::WithSubscriberBonus(player, floors) + Runs::ReportedExp(call, reach));
    call.Reply.Set("clear_data", clearData.Set("score", floors));
}

void PayOutDimension(Profile& player, const Value& run) {
    Call& call = player.Call;
    // The enemies come back without end until the hero falls, and a minute of the run counts as a floor. The run
    // lasts no longer than the time since its start, nor than its score can tell.
    const int64_t seconds = Runs::PlayedTime(call, run, DimensionScoreUnit * 1000) / 1000;
    // Its record keeps the items and pet pieces of the whole run.
    RunLoot::Reach reach = Runs::ByChapters(call, 1 + seconds / 60);
    reach.Record = RunLoot::EndlessKept;
    TakeLoot(player, reach);
    Runs::TakeMaterials(player, reach);

    const int64_t points = call.Amount("score", RunLoot::MostCounted(reach) * MostDimensionKillScore);
    const int64_t score = points > 0 ? PackScore(points, seconds, DimensionScoreUnit) : 0;
    const double exp = Min(seconds / 60.0, MostDimensionMinutes) * DimensionExpPerMinute * Runs::ProgressFactor(player);
    const Value clearData =
        Record(player, Board::Dimension(player), score, DimensionScoreUnit, Runs::IsRecordable(player, run),
               Runs::Multiplied(call, "exp_multi", exp) + Runs::ReportedExp(call, reach));
    call.Reply.Set("clear_data", clearData.Set("score", score));
}

} // namespace

PLAYER_FUNCTION(start_infinite_game) {
    const bool isArcade = call.Flag("is_arcade"), isEvent = call.Flag("is_event");
    Runs::RequireOpenSeason(player);
    const bool isRepeat = Runs::IsRepeat(player, Infinite, {{"is_arcade", int(isArcade)}, {"is_event", int(isEvent)}});
    Value paid;
    if (isEvent) {
        Require(LimitedEvents::IsRunning(player, "dungeon"), JNetResult::ShortOfEventEnergy, "the event is over");
        if (!isRepeat) paid = Runs::PayStart(player, "evst", 1);
        player.User.Set("estuat", call.Now);
    } else {
        Runs::RequireChapters(player, "mstg", InfiniteOpensAt);
        if (!isRepeat) paid = Runs::PayEntry(player, isArcade ? "ista" : "ist", "irrf");
    }
    const Value run = Runs::Open(player, Infinite, isRepeat, paid);
    run.Set("is_arcade", int(isArcade)).Set("is_event", int(isEvent)).Set("day", Seasons::Weekday(call.Now));
}

PLAYER_FUNCTION(finish_infinite_game) {
    Runs::Finish(player, Infinite, PayOutInfinite);
    call.Reply.Set("infinite", Standings::Infinite(player));
}

PLAYER_FUNCTION(start_dimension) {
    Runs::RequireOpenSeason(player);
    Runs::RequireChapters(player, "mstg", DimensionOpensAt);
    const bool isRepeat = Runs::IsOpen(player, Dimension);
    Runs::Open(player, Dimension, isRepeat, isRepeat ? Value() : Runs::PayEntry(player, "dmst", "dmrf"));
}

PLAYER_FUNCTION(finish_dimension) {
    Runs::Finish(player, Dimension, PayOutDimension);
    call.Reply.Set("dimension", Standings::Dimension(player));
}

} // namespace Server
