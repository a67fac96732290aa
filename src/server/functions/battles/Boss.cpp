// The timed boss battles: elite and double, the weekly world boss with its bonus options, and the miracle event's.
// Their rewards grow with the levels beaten and with the hardest chapter that the player has cleared. Their bosses drop
// nothing as they fall.
#include "base/text/Format.h"
#include "rules/KoreaTime.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/modes/BossRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Runs.h"
#include "server/world/Board.h"
#include "server/world/LimitedEvents.h"
#include "server/world/Standings.h"

namespace Server {
namespace {

using namespace ModeRules;

constexpr std::string_view EliteOrDouble = "boss", World = "world_boss", Miracle = "miracle_dungeon";
constexpr int EliteMode = 0, DoubleMode = 1;
constexpr int MostLevelsPaid = 100;
constexpr int StoneKinds = 5;
constexpr int MaterialCodeUnit = 10'000; // a "cres" reward is the material's id times this, plus the amount
constexpr int64_t SlotOpenTime = 24 * KoreaTime::Hour;

// Entries of the events' fields.
constexpr int HotGoldPercent = 2, HotStonePercent = 3;
constexpr int MiracleStartsKey = 0, MiracleRushDays = 1;

void RequireNoOtherUid(const Call& call) {
    if (call.Request.Has("uid")) call.RequireOwnUid();
}

int64_t PointsOf(const Call& call) {
    return call.Amount("damage", INT64_MAX) / DamagePerPoint;
}

// The result screen takes a list of one-member objects.
Value AsRewardList(const Value& amounts) {
    const Value list = Value::Array();
    for (const auto& [reward, amount] : amounts.Members())
        if (amount != 0) list.Push(Value::Object({{reward, amount}}));
    return list;
}

Value BaseRewards(const Profile& player, int64_t levels) {
    const double scale = Runs::ProgressFactor(player) * (1 + Min(levels, MostLevelsPaid) / 10.0);
    return Value::Object({{"gold", Runs::Multiplied(player.Call, "gold_multi", 600 * scale)},
                          {"exp", Runs::Multiplied(player.Call, "exp_multi", 2 * scale)}});
}

void PayRewards(Profile& player, const Value& rewards) {
    Wallet::GrantAll(player, rewards);
    player.Call.Reply.Set("rewards", AsRewardList(rewards));
}

// A boss battle's bosses drop nothing as they fall, so it banks no currency but the essences that an elite or a double
// battle ends with.
int64_t NoCurrency(std::string_view) {
    return 0;
}

// Nor items, nor pet pieces.
void RequireNoItems(const Call& call) {
    Require(call.Request["equipments"].IsEmpty() && call.Request["dropped_pets"].IsEmpty(), JNetResult::UnknownError,
            "the bosses drop no items");
}

bool IsEssence(std::string_view key) {
    return std::ranges::find(CurrencyKeys::Essences, key) != std::end(CurrencyKeys::Essences);
}

// The essences come at the end of a double battle, or of an elite one in the danger area, all of one kind, as many as
// the battle's level gives, twice for a seasonal boss (whose battle reports its loot twice).
int64_t MostEssences(const Call& call, bool isDouble, int64_t kills) {
    if (!isDouble && !call.Flag("is_dangerous")) return 0;
    return int64_t(BossRules::EssencesAt(BossRules::BattleLevel(isDouble, kills)))
           << int(call.Flag("is_double_reward"));
}

// What an elite or a double battle drops: its essences, the costume materials of its bosses' falls and of its end, and
// the coins that it drops on its timer, each of the richest kind, as many as its first boss's level gives at most. The
// coins are returned.
int64_t TakeDrops(Profile& player, const Value& run, bool isDouble, int64_t kills) {
    const Call& call = player.Call;
    RequireNoItems(call);
    const int64_t played = Runs::PlayedTime(call, run, BossRules::BattleTime);
    const int64_t essences = MostEssences(call, isDouble, kills);
    int64_t reported = 0;
    for (const char* key : CurrencyKeys::Essences)
        reported += Min(call.Request[key].Or(0).AsInt64(), INT32_MAX);
    Require(reported <= essences, JNetResult::UnknownError, "more essences than the battle's level gives");
    const Value drops =
        AsRewardList(Runs::TakeCurrencies(player, [&](std::string_view key) { return IsEssence(key) ? essences : 0; }));

    const int64_t materials = BossRules::MostMaterials(isDouble ? 2 : 1, kills, played)
                              << int(call.Flag("is_double_reward"));
    Require(call.Request["dropped_resources"].Size() <= materials, JNetResult::UnknownError,
            "more materials than the bosses drop");
    const RunLoot::Reach reach = Runs::ByChapters(call, kills + 1);
    for (const auto& [mid, amount] : Runs::TakeMaterials(player, reach).Members())
        drops.Push(Value::Object({{"cres", Value(mid).AsInt() * MaterialCodeUnit + amount.AsInt()}}));
    player.Call.Reply.Set("drop_result", drops);
    Runs::TakePetsAndCounters(player, reach);

    const int64_t coinDrops = played / BossRules::CoinDropTime;
    const int64_t mostCoins =
        coinDrops * BossRules::CoinsAt(BossRules::BattleLevel(false, kills)) * std::end(BossBonusCoins)[-1];
    return call.Request.Has("drop_bwp") ? call.Amount("drop_bwp", mostCoins) : 0;
}

// A seasonal boss takes an elite or a double battle over while its event runs, and pays twice the gold. The table of
// the double battles names each guest by its event.
bool IsSeasonalGuest(const Profile& player) {
    const Value bosses = player.Call.Request["boss_ids"];
    if (bosses.IsEmpty()) return false;
    const TableRow guest = player.Call.Tables["boss_double_list"].Find(bosses[0].AsText());
    return guest && LimitedEvents::IsRunning(player, guest["category"]);
}

std::string FirstBoss(const Call& call) {
    return call.Tables["enemy"].Row(call.Request.At("boss_ids")[0].AsText()).Key();
}

// Each boss of the danger area gives its essences once a day. A seasonal guest stands for the boss that it replaced.
void NoteDangerBoss(Profile& player) {
    const int replaced = player.Call.Request["reward_boss_id"].Or(0).AsInt();
    AddOnce(ChildList(player.User, "dbids"), replaced != 0 ? ToText(replaced) : FirstBoss(player.Call));
}

void PayOutEliteOrDouble(Profile& player, const Value& run) {
    Call& call = player.Call;
    const bool isDouble = run["mode"] == DoubleMode;
    const int64_t kills = Min(call.Amount("kill_count"), MostLevelsPaid);
    const int64_t coins = TakeDrops(player, run, isDouble, kills);

    const Value rewards = BaseRewards(player, kills);
    if (call.Flag("is_double_reward") && IsSeasonalGuest(player)) AddTo(rewards, "gold", rewards["gold"].AsInt());
    PayRewards(player, rewards);
    Wallet::Grant(player, "bwp", (isDouble ? 20 : 10) + 2 * kills + coins);

    RaiseTo(player.Section("boss_bests"), isDouble ? "double" : FirstBoss(call), PointsOf(call));
    if (!isDouble && call.Flag("is_dangerous")) NoteDangerBoss(player);
    Quests::Count(player, isDouble ? "bbd" : "bbe");
    LimitedEvents::CountBossKills(player, kills);
}

Value WorldBossRewards(const Profile& player, int levels) {
    const bool isHotTime = LimitedEvents::IsRunning(player, "hottime_wboss");
    const auto heated = [&](int64_t amount, int percentField) {
        return isHotTime ? amount * LimitedEvents::Field(player, "hottime_wboss", percentField).AsInt() / 100 : amount;
    };
    const Value rewards = BaseRewards(player, levels);
    rewards.Set("gold", heated(2 * rewards["gold"].AsInt64(), HotGoldPercent));
    for (int kind = 1; kind <= StoneKinds; ++kind)
        rewards.Set(CurrencyKeys::ShownMagicStone(kind), heated(20 + 2 * Min(levels, MostLevelsPaid), HotStonePercent));
    return rewards;
}

// Where the season's world boss stood before a battle and stands after it, and the damage of the battle that brought it
// there. Each level is beaten once a season, and paid in the battle that beat it.
struct WorldBossFight {
    BossRules::Standing Before, After;
    int64_t Damage;

    int Beaten() const { return After.Level - Before.Level; }
};

// The boss keeps its level and wounds from one battle to the next: a battle brings it no lower, nor past the level
// whose health the game can hold, and leaves it no more health than that level has, nor than it had. The damage counts
// no more than the health that the boss lost in the battle, since the game counts only what its hits take off that
// health, and the world boss neither heals nor calls others to its side.
WorldBossFight FightOfWorldBoss(const Profile& player) {
    const Call& call = player.Call;
    const Value boss = Standings::WorldBoss(player);
    const std::string id = BossRules::WorldBossId(Standings::WorldBossElement(call.Now));
    const int64_t baseHp = call.Tables["enemy"].Row(id).Int64("hp");
    const BossRules::Standing before{Max(boss["boss_lv"].Or(1).AsInt(), 1), boss["boss_hp"].Or(0).AsInt64()};
    const int level =
        int(Clamp(Runs::Measured(call, "boss_lv", INT32_MAX), before.Level, BossRules::HighestLevel(baseHp)));
    int64_t left = Runs::Measured(call, "boss_hp", BossRules::Health(baseHp, level));
    if (level == before.Level && before.Left > 0) left = left > 0 ? Min(left, before.Left) : before.Left;
    const BossRules::Standing after{level, left};
    const int64_t lost = BossRules::HealthLost(baseHp, false, before, after);
    return {before, after, Min(call.Amount("damage", INT64_MAX), lost)};
}

// The points of a season's battles add up.
void PayOutWorld(Profile& player, const Value& run) {
    Call& call = player.Call;
    const WorldBossFight fight = FightOfWorldBoss(player);
    const int level = fight.After.Level;
    RequireNoItems(call);
    Runs::TakeCurrencies(player, NoCurrency);
    Runs::TakePetsAndCounters(player, Runs::ByChapters(call, 1));
    PayRewards(player, WorldBossRewards(player, fight.Beaten()));
    Wallet::Grant(player, "bwp", 30 + 2 * Min(fight.Beaten(), MostLevelsPaid));
    Quests::Count(player, "wbp");

    const bool isRecordable = Runs::IsRecordable(player, run);
    if (isRecordable) {
        Board board = Board::WorldBoss(player);
        const int64_t points = fight.Damage / DamagePerPoint;
        board.Submit(board.Score() + Min(points, INT64_MAX - board.Score()), level);
        Standings::WorldBoss(player).Set("boss_lv", level).Set("boss_hp", fight.After.Left);
    }
    call.Reply.Set("bosses", Standings::Bosses(player).Set("is_recordable", int(isRecordable)));
}

// The boss comes back a level higher each time that it is beaten: the levels beaten are those below the one reached,
// which the game reports once the boss has come back, and as 0 before.
void PayOutMiracle(Profile& player, const Value&) {
    RequireNoItems(player.Call);
    Runs::TakeCurrencies(player, NoCurrency);
    Runs::TakePetsAndCounters(player, Runs::ByChapters(player.Call, 1));
    PayRewards(player, BaseRewards(player, Max<int64_t>(player.Call.Amount("boss_lv") - 1, 0)));
}

// In the event's last days, wings buy further starts.
void PayMiracleStart(Profile& player) {
    const Value values = player.Section("event_values");
    const std::string startsKey = LimitedEvents::Field(player, Miracle, MiracleStartsKey).AsText();
    if (const int starts = values[startsKey].AsInt(); starts > 0) {
        values.Set(startsKey, starts - 1);
        return;
    }
    const int64_t rush = LimitedEvents::Field(player, Miracle, MiracleRushDays).AsInt() * KoreaTime::Day;
    Require(player.Call.Now >= LimitedEvents::WindowOf(player, Miracle).EndAt - rush, JNetResult::ShortOfEventEnergy);
    Wallet::Spend(player, "st", BossEnergy);
}

void FinishBattle(Profile& player, std::string_view mode, void (*payOut)(Profile&, const Value&)) {
    RequireNoOtherUid(player.Call);
    Runs::Finish(player, mode, payOut);
    if (!player.Call.Reply.Has("bosses")) player.Call.Reply.Set("bosses", Standings::Bosses(player));
}

} // namespace

PLAYER_FUNCTION(boss_start) {
    RequireNoOtherUid(call);
    const int mode = call.Number("mode", EliteMode, DoubleMode);
    Runs::RequireChapters(player, "mstg_h", mode == EliteMode ? EliteOpensAt : DoubleOpensAt);
    const bool isRepeat = Runs::IsRepeat(player, EliteOrDouble, {{"mode", mode}});
    const bool isElite = mode == EliteMode;
    const Value paid = isRepeat ? Value() : Runs::PayStart(player, isElite ? "st" : "bdst", isElite ? BossEnergy : 1);
    Runs::Open(player, EliteOrDouble, isRepeat, paid).Set("mode", mode);
}

PLAYER_FUNCTION(boss_finish) {
    FinishBattle(player, EliteOrDouble, PayOutEliteOrDouble);
}

PLAYER_FUNCTION(boss_update_dangerous_region) {
    Wallet::Spend(player, "cash", WarningAreaRefreshGems(player.Get("dcnt")));
    AddTo(player.User, "dcnt", 1);
    player.User.Set("dridx", player.NewSeed());
}

PLAYER_FUNCTION(boss_world_start) {
    RequireNoOtherUid(call);
    Runs::RequireChapters(player, "mstg_h", WorldBossOpensAt);
    Runs::RequireOpenSeason(player);
    const bool isRepeat = Runs::IsOpen(player, World);
    if (!isRepeat) Wallet::Spend(player, "wbst", 1);
    Runs::Open(player, World, isRepeat);
}

PLAYER_FUNCTION(boss_world_finish) {
    FinishBattle(player, World, PayOutWorld);
}

// The game derives the options from the season's seed and the number of re-rolls.
PLAYER_FUNCTION(boss_world_reset_bonus) {
    const Value boss = Standings::WorldBoss(player);
    Wallet::Spend(player, "gold", WorldBossRerollGold(boss["rcnt"].AsInt()));
    AddTo(boss, "rcnt", 1);
    call.Reply.Set("bosses", Standings::Bosses(player));
}

PLAYER_FUNCTION(boss_world_open_slot) {
    const Value boss = Standings::WorldBoss(player);
    const std::string closesAtKey = Format("s{0}_eat", call.Number("slot_idx", 0, 1) + 1);
    Require(boss[closesAtKey].Or(0).AsInt64() <= call.Now, JNetResult::AlreadyDone);
    Wallet::Spend(player, "wbs", 1);
    boss.Set(closesAtKey, call.Now + SlotOpenTime);
    call.Reply.Set("bosses", Standings::Bosses(player));
}

PLAYER_FUNCTION(event_dungeon_start) {
    RequireNoOtherUid(call);
    Require(call.Request["event_name"] == Miracle && LimitedEvents::IsRunning(player, Miracle),
            JNetResult::ShortOfEventEnergy, "no such event is running");
    const bool isRepeat = Runs::IsOpen(player, Miracle);
    if (!isRepeat) PayMiracleStart(player);
    Runs::Open(player, Miracle, isRepeat);
}

PLAYER_FUNCTION(event_dungeon_finish) {
    FinishBattle(player, Miracle, PayOutMiracle);
}

} // namespace Server
