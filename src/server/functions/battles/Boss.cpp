// The timed boss battles: elite and double, the weekly world boss with its bonus options, and the miracle event's.
// Their rewards grow with the levels beaten and with the hardest chapter that the player has cleared. Their bosses drop
// nothing as they fall.
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "rules/KoreaTime.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/modes/BossRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/modes/RunLoot.h"
#include "rules/tables/TableSet.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Runs.h"
#include "server/world/Board.h"
#include "server/world/LimitedEvents.h"
#include "server/world/Standings.h"

#include <cmath>
#include <functional>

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

std::string FirstBoss(const Call& call) {
    return call.Tables["enemy"].Row(call.Request.At("boss_ids")[0].AsText()).Key();
}

// The quest counters and the event report of a boss battle. Its foes count for no kill, as the game counts only those
// that drop their loot; its skills count as a run's do. Each event counts no more than `mostOf` it gives.
void CountBossBattle(Profile& player, const RunLoot::Reach& reach,
                     const std::function<int64_t(std::string_view event)>& mostOf) {
    Call& call = player.Call;
    for (const char* key : {"mcnt", "bcnt"})
        if (call.Request.Has(key)) call.Amount(key);
    for (const char* key : {"gsps", "gss", "ues"})
        if (call.Request.Has(key)) Quests::Count(player, key, Min(call.Amount(key), RunLoot::MostCounted(reach)));
    LimitedEvents::ApplyReport(player, mostOf);
    call.Reply.Set("dropped_pets", Value::Array());
}

// The day's danger area and today's special essence of the double battles open with the first hell chapter.
bool HasClearedHell(const Profile& player) {
    return player.Get("mstg_i") >= 1;
}

// The seed of the danger area and the seasonal events that ran when the battle started, which its finish goes by.
constexpr const char* DangerSeedKey = "dridx";
constexpr const char* GuestEventsKey = "guest_events";

// A seasonal boss may take over an elite or a double battle while its event runs: the guests of the table of the
// double battles are named by their events.
Value RunningGuestEvents(const Profile& player) {
    const Value events = Value::Array();
    for (const TableRow& row : player.Call.Tables["boss_double_list"])
        if (LimitedEvents::IsRunning(player, row["category"])) AddOnce(events, Value(row["category"]));
    return events;
}

// The elite page draws its danger area from the player's seed, and fights a boss of it as a danger boss unless the
// boss gave its essences today.
bool IsDangerBoss(const Profile& player, const Value& run, const std::string& boss) {
    if (!HasClearedHell(player)) return false;
    const Table& panels = player.Call.Tables["bossbattle"];
    const int64_t seed = run[DangerSeedKey].Or(player.Get64("dridx")).AsInt64();
    const TableRow panel = panels.Find(BossRules::WarningAreaPanel(seed, panels.Count()));
    if (!panel || Holds(player.User["dbids"].Or(Value::Array()), Value(boss))) return false;
    for (const char* column : {"boss_ids", "boss_id"})
        if (Contains(Split(panel[column], ';'), boss)) return true;
    return false;
}

// What the server knows of an elite or a double battle. The finish's own flags ("is_dangerous", "is_double_reward")
// are the game's view of the same, which the server does not take: where it disagrees, it is ignored.
struct EliteOrDoubleBattle {
    bool IsDouble = false;
    // A seasonal boss took the battle over, whose loot the game reports twice.
    bool IsSeasonal = false;
    // The boss that the battle stands for: a seasonal guest stands for the one that it replaced.
    std::string Boss;
    // An elite battle in the danger area against a boss that has not given its essences today.
    bool IsDangerous = false;
    // The levels beaten, as many as are paid, and as the bosses' health can hold.
    int64_t Kills = 0, LevelUps = 0;
};

// A boss's levels go no higher than the game can hold its health, so a battle's bosses level up no more often than
// that in all.
int64_t MostLevelUps(const Call& call) {
    int64_t most = 0;
    for (const Value& id : call.List("boss_ids"))
        if (const TableRow boss = call.Tables["enemy"].Find(id.AsText()))
            most += BossRules::HighestLevel(boss.Int64("hp")) - 1;
    return most;
}

EliteOrDoubleBattle BattleOf(const Profile& player, const Value& run) {
    const Call& call = player.Call;
    EliteOrDoubleBattle battle;
    battle.IsDouble = run["mode"] == DoubleMode;
    battle.Kills = Min(call.Amount("kill_count"), MostLevelsPaid);
    battle.LevelUps = Min(call.Amount("kill_count"), MostLevelUps(call));
    const Value bosses = call.Request["boss_ids"];
    const TableRow guest = bosses.IsEmpty() ? TableRow() : call.Tables["boss_double_list"].Find(bosses[0].AsText());
    if (guest && !std::string_view(guest["category"]).empty()) {
        const Value event(guest["category"]);
        battle.IsSeasonal = (run.Has(GuestEventsKey) && Holds(run[GuestEventsKey], event)) ||
                            LimitedEvents::IsRunning(player, guest["category"]);
    }
    if (battle.IsDouble) return battle;
    battle.Boss = battle.IsSeasonal ? call.Request["reward_boss_id"].Or("0").AsText() : FirstBoss(call);
    battle.IsDangerous = IsDangerBoss(player, run, battle.Boss);
    return battle;
}

// The essences come at the end of a double battle once a hell chapter is cleared, or of an elite one against a danger
// boss, all of one kind, as many as the battle's level gives, twice for a seasonal boss. Reported where the battle
// gives none, as by a game whose list of today's danger bosses missed a battle of another device, they are not banked.
int64_t MostEssences(const Call& call, const Profile& player, const EliteOrDoubleBattle& battle) {
    if (battle.IsDouble ? !HasClearedHell(player) : !battle.IsDangerous) {
        for (const char* key : CurrencyKeys::Essences)
            call.Request.Remove(key);
        return 0;
    }
    return int64_t(BossRules::EssencesAt(BossRules::BattleLevel(battle.IsDouble, battle.Kills)))
           << int(battle.IsSeasonal);
}

// Each level-up of an elite or a double boss drops at most one of each event's tokens, a bingo coin times the richest
// chapter multiplier (and none in a double battle); a seasonal boss adds its own event's count once. The bosses drop
// nothing else as they fall, nor count as killed for the quests; the skills count as the run's counters do.
void CountEliteOrDouble(Profile& player, const EliteOrDoubleBattle& battle) {
    const Call& call = player.Call;
    const int64_t perLevelUp = battle.LevelUps * BossRules::EventDropsPerLevelUp;
    const auto bingoMulti = int64_t(std::ceil(RunLoot::HighestGoldMulti(call.Tables["chapter"])));
    CountBossBattle(player, Runs::ByChapters(call, battle.Kills + 1), [&](std::string_view event) -> int64_t {
        if (event == "drop_gball" || event == "oh_my_pet") return perLevelUp;
        if (event == "bingo_dungeon") return battle.IsDouble ? 0 : perLevelUp * bingoMulti;
        if (event == "halloween" || event == "newyear") return int64_t(battle.IsSeasonal);
        return 0;
    });
}

// What an elite or a double battle drops: its essences, the costume materials of its bosses' falls and of its end, and
// the coins that it drops on its timer, each of the richest kind, as many as its first boss's level gives at most. The
// coins are returned.
int64_t TakeDrops(Profile& player, const Value& run, const EliteOrDoubleBattle& battle) {
    const Call& call = player.Call;
    const int64_t kills = battle.Kills;
    RequireNoItems(call);
    const int64_t played = Runs::PlayedTime(call, run, BossRules::BattleTime);
    const int64_t essences = MostEssences(call, player, battle);
    int64_t reported = 0;
    for (const char* key : CurrencyKeys::Essences)
        reported += Min(call.Request[key].Or(0).AsInt64(), INT32_MAX);
    Require(reported <= essences, JNetResult::UnknownError, "more essences than the battle's level gives");
    const Value drops =
        AsRewardList(Runs::TakeCurrencies(player, [&](std::string_view key) { return IsEssence(key) ? essences : 0; }));

    const int64_t materials = BossRules::MostMaterials(battle.IsDouble ? 2 : 1, kills, played)
                              << int(battle.IsSeasonal);
    Require(call.Request["dropped_resources"].Size() <= materials, JNetResult::UnknownError,
            "more materials than the bosses drop");
    const RunLoot::Reach reach = Runs::ByChapters(call, kills + 1);
    for (const auto& [mid, amount] : Runs::TakeMaterials(player, reach).Members())
        drops.Push(Value::Object({{"cres", Value(mid).AsInt() * MaterialCodeUnit + amount.AsInt()}}));
    player.Call.Reply.Set("drop_result", drops);
    CountEliteOrDouble(player, battle);

    const int64_t coinDrops = played / BossRules::CoinDropTime;
    const int64_t mostCoins =
        coinDrops * BossRules::CoinsAt(BossRules::BattleLevel(false, kills)) * std::end(BossBonusCoins)[-1];
    return call.Request.Has("drop_bwp") ? call.Amount("drop_bwp", mostCoins) : 0;
}

// Each boss of the danger area gives its essences once a day.
void NoteDangerBoss(Profile& player, const EliteOrDoubleBattle& battle) {
    AddOnce(ChildList(player.User, "dbids"), Value(battle.Boss));
}

void PayOutEliteOrDouble(Profile& player, const Value& run) {
    Call& call = player.Call;
    const EliteOrDoubleBattle battle = BattleOf(player, run);
    const int64_t coins = TakeDrops(player, run, battle);

    // A seasonal boss pays twice the gold.
    const Value rewards = BaseRewards(player, battle.Kills);
    if (battle.IsSeasonal) AddTo(rewards, "gold", rewards["gold"].AsInt());
    PayRewards(player, rewards);
    Wallet::Grant(player, "bwp", (battle.IsDouble ? 20 : 10) + 2 * battle.Kills + coins);

    RaiseTo(player.Section("boss_bests"), battle.IsDouble ? "double" : FirstBoss(call), PointsOf(call));
    if (battle.IsDangerous) NoteDangerBoss(player, battle);
    Quests::Count(player, battle.IsDouble ? "bbd" : "bbe");
    LimitedEvents::CountBossKills(player, battle.Kills);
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
    const std::string id = BossRules::WorldBossId(Standings::WorldBossElement(player));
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
    // The world boss drops nothing as it levels up: its battle reports only its start to the boss hunt.
    CountBossBattle(player, Runs::ByChapters(call, 1),
                    [](std::string_view event) { return int64_t(event == "start_fight_boss"); });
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
// Each of its level-ups drops one miracle item of the level's worth at most, and the boss levels up no higher than the
// game can hold the health of the frailest kind.
void PayOutMiracle(Profile& player, const Value&) {
    const Call& call = player.Call;
    RequireNoItems(call);
    Runs::TakeCurrencies(player, NoCurrency);
    int highest = 1;
    for (int kind = 1; kind <= BossRules::MiracleBossKinds; ++kind)
        if (const TableRow boss = call.Tables["enemy"].Find(BossRules::MiracleBossId(kind)))
            highest = Max(highest, BossRules::HighestLevel(boss.Int64("hp")));
    const auto reached = int(Runs::Measured(call, "boss_lv", highest));
    CountBossBattle(player, Runs::ByChapters(call, 1), [&](std::string_view event) {
        return event == "miracle_drop" ? BossRules::MostMiracleItems(reached) : 0;
    });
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
    // The game drew the danger area and may draw a seasonal boss as the battle begins: the finish goes by both as they
    // stood then.
    Runs::Open(player, EliteOrDouble, isRepeat, paid)
        .Set("mode", mode)
        .Set(DangerSeedKey, player.Get64("dridx"))
        .Set(GuestEventsKey, RunningGuestEvents(player));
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
