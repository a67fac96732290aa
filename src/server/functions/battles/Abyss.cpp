// The abyss, whose stages pay what their rows of the table "abyss" say: for a first clear, a repeat, or a sweep.
#include "base/text/Format.h"
#include "rules/modes/ModeRules.h"
#include "rules/modes/RunLoot.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Runs.h"
#include "server/world/Board.h"

namespace Server {
namespace {

constexpr std::string_view Mode = "abyss";
// Column prefixes for RewardsOf: slot 1 of a first clear is read from "1stclear_reward_1" and its
// amount from "1stclear_reward_value_1".
constexpr std::string_view FirstClear = "1stclear_", Repeat = "challenge_", Sweep = "";
constexpr int MostSweeps = 50;
// A stage's board ranks what a clear left of this many milliseconds.
constexpr int64_t TimeAllowance = 600'000;

// The inner sum is the rival's clear time in milliseconds, so more strength leaves more time:
// strength 1 with luck 0 clears in 50'000 and leaves 550'000.
int64_t RivalTimeLeft(double strength, double luck) {
    return TimeAllowance - RoundToInt64(175'000 - 125'000 * strength + 5'000 * luck);
}

// Amounts by reward. The chests and the drops of a sweep are in it too, but are rolled rather than granted.
Value RewardsOf(const TableRow& stage, std::string_view columns) {
    const Value rewards = Value::Object();
    // Reading stops at the first slot whose column the table lacks, so the slots must be numbered
    // from 1 without a gap.
    for (int slot = 1; stage.Has(Format("{0}reward_{1}", columns, slot)); ++slot)
        rewards.Set(stage[Format("{0}reward_{1}", columns, slot)],
                    stage.Int(Format("{0}reward_value_{1}", columns, slot)));
    // A slot may name "x" as its reward; it is dropped here so that it never reaches the wallet.
    rewards.Remove("x");
    return rewards;
}

// Returns the amount, 0 when absent, and removes it from the caller's rewards, so that a later
// Wallet::GrantAll pays only what is left.
int TakeOut(const Value& rewards, std::string_view reward) {
    const int amount = rewards[reward].Or(0).AsInt();
    rewards.Remove(reward);
    return amount;
}

// Has to run before the rewards are granted, since it takes the chest entries out of them.
void OpenChests(Profile& player, const Value& rewards) {
    Call& call = player.Call;
    // The game rolls one item, of the special chest when the stage holds one.
    const int specialChests = TakeOut(rewards, "gacha_l"), itemChests = specialChests + TakeOut(rewards, "gacha_n");
    const Inventory::NewItem roll = specialChests > 0 ? Inventory::SpecialChestItem : Inventory::NormalChestItem;
    // The chests are used up even when the game reported no item; nothing is added then.
    if (const std::vector<Value> rolled = call.List("equipments"); itemChests > 0 && !rolled.empty())
        call.Reply["added_equipments"].Push(
            player.ChangedItems[Inventory::AddRolledItem(player, rolled.front(), roll)]);

    for (const bool isSpecial : {false, true}) {
        // One draw by the server for each chest, a piece each; a pet drawn twice shows as 2 in the
        // reply.
        for (int left = TakeOut(rewards, isSpecial ? "pet_l" : "pet_n"); left > 0; --left) {
            const int puid = Inventory::DrawPet(player, isSpecial);
            Inventory::AddPetPieces(player, puid, 1);
            AddTo(call.Reply["added_pet"], ToText(puid), 1);
        }
    }
}

void PayOut(Profile& player, const Value&) {
    Call& call = player.Call;
    const int best = player.Get("adepth");
    // With a best of 7 the stage may be 1 to 8, up to the last stage there is.
    const int stage = call.Number("stage", 1, Min(best + 1, ModeRules::LastAbyssStage));
    const RunLoot::Reach reach{1, call.Tables["abyss"].Row(stage).Float("gold_multi")};
    Runs::TakeCurrencies(player, reach);
    call.Reply.Set("dropped_results", Runs::TakeItems(player, reach, "dropped_results"));
    Runs::TakePetsAndCounters(player, reach);

    Board board(player, Format("abyss_{0}", stage), 0, RivalTimeLeft);
    int64_t exp = 0, timeLeft = 0;
    if (call.Flag("clear")) {
        // `best` was read before RaiseTo below, so a stage pays its first clear once and as a
        // repeat afterwards.
        const Value rewards = RewardsOf(call.Tables["abyss"].Row(stage), stage > best ? FirstClear : Repeat);
        exp = TakeOut(rewards, "exp");
        OpenChests(player, rewards);
        Wallet::GrantAll(player, rewards);
        RaiseTo(player.User, "adepth", stage);
        Quests::Reach(player, "adepth", stage);
        // A record of 200'000 leaves 400'000, unless it is under the shortest clear, which then
        // counts instead. Without a clear, timeLeft stays 0 and nothing is submitted.
        timeLeft =
            TimeAllowance - Max(Runs::Measured(call, "record", TimeAllowance - 1), ModeRules::ShortestAbyssClear);
        board.Submit(timeLeft);
    }
    exp += Runs::ReportedExp(call, reach);
    call.Reply.Set("clear_data", Runs::GrantExp(player, exp, board.RankOf(timeLeft), board.Total()));
}

} // namespace

// The player pays the way that the screen showed, which may not know yet of a new day's free challenges.
PLAYER_FUNCTION(abyss_start) {
    Runs::RequireChapters(player, "mstg", ModeRules::AbyssOpensAt);
    // A run that is still open is started again without a second payment.
    const bool isRepeat = Runs::IsOpen(player, Mode);
    const bool isFree = call.Amount("energy") == 0 && player.Get("asst") > 0;
    const Value paid =
        isRepeat ? Value() : Runs::PayStart(player, isFree ? "asst" : "st", isFree ? 1 : ModeRules::AbyssEnergy);
    Runs::Open(player, Mode, isRepeat, paid);
}

PLAYER_FUNCTION(abyss_finish) {
    // Set before the payout, which adds to both, and so present in the reply even without a clear.
    call.Reply.Set("added_equipments", Value::Array()).Set("added_pet", Value::Object());
    Runs::Finish(player, Mode, PayOut);
}

PLAYER_FUNCTION(abyss_auto_clear) {
    // Only stages already cleared can be swept.
    const int stage = call.Number("stage", 1, player.Get("adepth"));
    const int count = call.Number("count", 1, MostSweeps);
    Wallet::Spend(player, "aast", count);
    Wallet::Spend(player, "st", count * ModeRules::AbyssEnergy);
    Quests::Count(player, "dac", count);

    const Value rewards = RewardsOf(call.Tables["abyss"].Row(stage), Sweep);
    const int drops = call.Request["equipments"].Size() + call.Request["dropped_pets"].Size();
    // Items and pets share one limit: 5 sweeps of a stage with "drop" 3 allow 15 together. A stage
    // without it allows one a sweep. TakeOut also keeps "drop" from being granted.
    Require(drops <= count * Max(TakeOut(rewards, "drop"), 1), JNetResult::UnknownError, "too many drops");
    const RunLoot::Reach sweeps{.Floors = count, .Record = RunLoot::SweepKept, .Records = count};
    Runs::TakeItems(player, sweeps);
    Runs::TakePetsAndCounters(player, sweeps);
    call.Reply.Set("clear_data", Runs::GrantExp(player, count * TakeOut(rewards, "exp")));
    // Comes last, once "drop" and "exp" are taken out; the rest is paid once for each sweep.
    Wallet::GrantAll(player, rewards, count);
}

} // namespace Server
