#include "server/runs/Runs.h"

#include "rules/RefillRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/modes/ModeRules.h"
#include "rules/modes/RunLoot.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Chapters.h"
#include "server/world/LimitedEvents.h"
#include "server/world/Seasons.h"

#include <map>

namespace Server::Runs {
namespace {

using namespace CurrencyKeys;

constexpr const char* LootKeys[] = {
    "gold",           "sstone",       "mps",          "mts",          "el",           ShownHeadStone, ShownArmorStone,
    ShownWeaponStone, ShownWingStone, ShownRingStone, AbyssStones[0], AbyssStones[1], AbyssStones[2], AbyssStones[3],
    AbyssStones[4],   HeadEssence,    ArmorEssence,   WeaponEssence,  WingEssence,    RingEssence};
constexpr const char* CounterKeys[] = {"mcnt", "bcnt", "gsps", "gss", "ues"};
// The multipliers are the hero's bonuses of gold and experience, which come of the game's stat rules over gear, pets,
// costumes and skills; the server does not have those rules, and holds the multipliers only to this.
constexpr double HighestMultiplier = 20;

// Everything that some finish handler of the game cannot do without.
Value NothingGained(Profile& player) {
    const Value baseReward = Value::Object();
    for (const char* key : {"fcash", "gold", HeadStone, ArmorStone, WeaponStone, WingStone, RingStone, "ss"})
        baseReward.Set(key, 0);
    return Value::Object({
        {"clear_data", GrantExp(player, 0)},
        {"base_reward", baseReward},
        {"drop_results", Value::Object()},
        {"dropped_pets", Value::Array()},
        {"drop_result", Value::Array()},
        {"rewards", Value::Array()},
    });
}

// A run keeps what its start took by the keys of "user" (a currency or pool as a positive amount, a count of bought
// entries that it raised as a negative one), and what its report added to the events' counters.
constexpr std::string_view PaidKey = "paid", ReportedKey = "reported";
// When the run was opened, by the wall clock and by the steady one. A repeated start keeps the first one's, since the
// game may have been playing since then.
constexpr std::string_view StartedKey = "at", StartedSteadyKey = "steady_at";

// Applies the request's event report, and returns what it added by counter. A start reports the wings that it paid,
// or itself once.
Value ApplyNotedReport(Profile& player, const Value& paid) {
    const Value values = player.Section("event_values");
    const Value was = values.Clone();
    LimitedEvents::ApplyReport(player, Max<int64_t>(paid["st"].Or(0).AsInt64(), 1));
    const Value added = Value::Object();
    for (const auto& [counter, value] : values.Members())
        if (value.IsNumber() && value != was[counter].Or(0))
            added.Set(counter, value.AsInt64() - was[counter].Or(0).AsInt64());
    return added;
}

void GiveBack(Profile& player, const Value& run) {
    for (const auto& [key, amount] : run[PaidKey].Members())
        AddTo(player.User, key, amount.AsInt64(), INT64_MAX);
    const Value values = player.Section("event_values");
    for (const auto& [counter, amount] : run[ReportedKey].Members())
        values.Set(counter, Max<int64_t>(values[counter].Or(0).AsInt64() - amount.AsInt64(), 0));
}

} // namespace

bool IsRepeat(Profile& player, std::string_view mode, std::initializer_list<Value::Member> kind) {
    if (IsOpen(player, mode, kind)) return true;
    const Value runs = player.Section("runs");
    if (const Value unplayed = runs[mode]; !unplayed.IsNull()) {
        GiveBack(player, unplayed);
        runs.Remove(mode);
    }
    return false;
}

Value PayStart(Profile& player, std::string_view currency, int64_t amount) {
    const std::vector<std::string> keys = currency == "cash" ? std::vector<std::string>{"fcash", "pcash"}
                                                             : std::vector<std::string>{std::string(currency)};
    std::vector<int64_t> held;
    for (const std::string& key : keys)
        held.push_back(player.Get64(key));
    Wallet::Spend(player, currency, amount);
    const Value paid = Value::Object();
    for (size_t i = 0; i < keys.size(); ++i)
        if (const int64_t taken = held[i] - player.Get64(keys[i]); taken != 0) paid.Set(keys[i], taken);
    return paid;
}

bool IsOpen(const Profile& player, std::string_view mode, std::initializer_list<Value::Member> kind) {
    const Value run = player.Section("runs")[mode];
    if (run.IsNull()) return false;
    for (const auto& [key, value] : kind)
        if (run[key] != value) return false;
    return true;
}

Value Open(Profile& player, std::string_view mode, bool isRepeat, const Value& paid) {
    Inventory::ApplyLoadout(player);
    const Value runs = player.Section("runs");
    Seasons::Count(player);
    const Value run = Value::Object({{"season", Seasons::OfPlayer(player)}});
    run.Set(StartedKey, player.Call.Now).Set(StartedSteadyKey, player.Call.Steady);
    if (isRepeat) {
        for (const std::string_view key : {PaidKey, ReportedKey, StartedKey, StartedSteadyKey})
            if (runs[mode].Has(key)) run.Set(key, runs[mode][key]);
    } else {
        if (!paid.IsNull() && !paid.IsEmpty()) run.Set(PaidKey, paid);
        if (const Value reported = ApplyNotedReport(player, paid); !reported.IsEmpty()) run.Set(ReportedKey, reported);
    }
    runs.Set(mode, run);
    return run;
}

void Finish(Profile& player, std::string_view mode, void (*payOut)(Profile& player, const Value& run)) {
    const Value& reply = player.Call.Reply;
    Merge(reply, NothingGained(player));
    if (const Value run = player.Section("runs")[mode]; !run.IsNull()) {
        player.Section("runs").Remove(mode);
        payOut(player, run);
        reply.Set("equipments", player.ChangedItems).Set("pets", player.ChangedPets);
        reply.Set("costumes", player.ChangedCostumes);
    } else {
        Merge(reply, player.Receipt[mode]);
    }
    player.State.Set("receipt", Value::Object({{std::string(mode), reply.Clone()}}));
}

void RequireChapters(const Profile& player, std::string_view bestKey, int chapters) {
    Require(player.Get(bestKey) >= chapters, JNetResult::UnknownError, "it is still locked");
}

void RequireOpenSeason(const Profile& player) {
    Require(!Seasons::IsSettling(player), JNetResult::InfiniteDungeonIsClosed);
}

bool IsRecordable(const Profile& player, const Value& run) {
    return run["season"] == Seasons::OfPlayer(player) && !Seasons::IsSettling(player);
}

Value PayEntry(Profile& player, std::string_view pool, std::string_view boughtKey) {
    if (player.Get(pool) > 0) return PayStart(player, pool, 1);
    const Value paid = PayStart(player, "cash", ModeRules::ExtraEntryGems(player.Get(boughtKey)));
    AddTo(player.User, boughtKey, 1);
    return paid.Set(boughtKey, -1);
}

Value TakeCurrencies(Profile& player, const RunLoot::Reach& run) {
    const int64_t most = RunLoot::MostOfOneKind(player.Call.Tables, run);
    return TakeCurrencies(player, [most](std::string_view) { return most; });
}

Value TakeCurrencies(Profile& player, const std::function<int64_t(std::string_view key)>& mostOf) {
    const Value loot = Value::Object();
    for (const char* key : LootKeys)
        if (player.Call.Request.Has(key)) loot.Set(key, player.Call.Amount(key, mostOf(key)));
    Wallet::GrantAll(player, loot);
    return loot;
}

namespace {

// The pieces that the request reports, by pet.
std::map<int, int64_t> PiecesByPet(const Call& call) {
    std::map<int, int64_t> ofPet;
    for (const Value& puid : call.List("dropped_pets"))
        ++ofPet[puid.AsInt()];
    return ofPet;
}

} // namespace

Value TakeItems(Profile& player, const RunLoot::Reach& run, std::string_view key) {
    const int64_t items = player.Call.Request[key].Size();
    const int64_t pets = std::ssize(PiecesByPet(player.Call));
    Require(items <= RunLoot::MostKept(run, &RunLoot::Kept::Items) &&
                items + player.Call.Request["dropped_pets"].Size() <=
                    RunLoot::MostKept(run, &RunLoot::Kept::ItemsAndPieces) &&
                items + pets <= RunLoot::MostKept(run, &RunLoot::Kept::ItemsAndPets),
            JNetResult::UnknownError, "more items than the battle keeps");
    return Inventory::AddRolledItems(player, player.Call.List(key), Inventory::DroppedItem);
}

namespace {

// The costume materials that bosses drop, as the table "boss_reward" names them: coins, medals and the special
// scrolls. A mythic scroll is made of ten special ones, and drops from no battle.
bool IsDroppedMaterial(const TableSet& tables, int mid) {
    for (const TableRow& boss : tables["boss_reward"])
        for (const char* column : {"dvalue", "svalue_a1", "svalue_a2", "svalue_a3", "svalue_b"})
            if (boss.Has(column) && boss.Int(column) == mid) return true;
    return false;
}

} // namespace

Value TakeMaterials(Profile& player, const RunLoot::Reach& run) {
    Require(player.Call.Request["dropped_resources"].Size() <= RunLoot::MostCounted(run), JNetResult::UnknownError,
            "more materials than kills");
    const Value amounts = Value::Object();
    for (const Value& mid : player.Call.List("dropped_resources")) {
        Require(IsDroppedMaterial(player.Call.Tables, mid.AsInt()), JNetResult::NoItem, "no battle drops it");
        Inventory::AddCostumeMaterial(player, mid.AsInt(), 1);
        AddTo(amounts, ToText(mid.AsInt()), 1);
    }
    return amounts;
}

void TakePetsAndCounters(Profile& player, const RunLoot::Reach& run) {
    Call& call = player.Call;
    const int64_t most = RunLoot::MostCounted(run);
    Require(call.Request["dropped_pets"].Size() <= RunLoot::MostKept(run, &RunLoot::Kept::PetPieces),
            JNetResult::UnknownError, "more pieces than the battle keeps");
    const std::map<int, int64_t> ofPet = PiecesByPet(call);
    Require(std::ssize(ofPet) <= RunLoot::MostKept(run, &RunLoot::Kept::Pets), JNetResult::UnknownError,
            "more pets than the battle keeps");
    for (const auto& [puid, count] : ofPet)
        Require(count <= RunLoot::MostKept(run, &RunLoot::Kept::PiecesOfOnePet), JNetResult::UnknownError,
                "more pieces of one pet than the battle keeps");
    const std::vector<Value> pieces = call.List("dropped_pets");
    for (const Value& puid : pieces)
        Inventory::AddPetPieces(player, puid.AsInt(), 1);
    call.Reply.Set("dropped_pets", pieces);

    for (const char* key : CounterKeys)
        if (call.Request.Has(key)) Quests::Count(player, key, Min(call.Amount(key), most));
    LimitedEvents::ApplyReport(player, most);
}

int64_t ReportedExp(const Call& call, const RunLoot::Reach& run) {
    if (!call.Request.Has("uexp")) return 0;
    return Min(call.Amount("uexp"), RunLoot::MostHeroExp(call.Tables, run)) / HeroExpPerAccountExp;
}

int64_t Measured(const Call& call, std::string_view key, int64_t limit) {
    return Clamp<int64_t>(call.Request[key].Or(0).AsInt64(), 0, limit);
}

int64_t PlayedTime(const Call& call, const Value& run, int64_t limit) {
    // A clock set back since the start shortens what the wall clock tells and leaves the steady one going on, and a
    // restart of the machine starts the steady one again: the longer of the two is the time that passed. Where neither
    // tells, the clock set back on a machine restarted, the mode's own limit does.
    int64_t lasted = -1;
    if (run.Has(StartedKey)) lasted = call.Now - run[StartedKey].AsInt64();
    if (run.Has(StartedSteadyKey)) lasted = Max(lasted, call.Steady - run[StartedSteadyKey].AsInt64());
    if (lasted >= 0) limit = Min(limit, lasted);
    return Measured(call, "record", limit);
}

int64_t Multiplied(const Call& call, std::string_view key, double amount) {
    return RoundToInt64(amount * Clamp(call.Request[key].Or(1).AsDouble(), 1, HighestMultiplier));
}

RunLoot::Reach ByChapters(const Call& call, int64_t floors) {
    return {floors, RunLoot::HighestGoldMulti(call.Tables["chapter"])};
}

float ProgressFactor(const Profile& player) {
    float factor = 1;
    for (int diff = Chapters::Normal; diff <= Chapters::Hell; ++diff)
        if (const TableRow best = player.Call.Tables.FindChapter(player.Get(Chapters::KeysOf(diff).Best), diff))
            factor = Max(factor, best.Float("gold_multi"));
    return factor;
}

int64_t WithSubscriberBonus(const Profile& player, double exp) {
    const bool isPremium = player.Call.Now < player.Section("purchase")["sub_end_at_p"].Or(0).AsInt64();
    return RoundToInt64(isPremium ? exp * 1.1 : exp);
}

Value GrantExp(Profile& player, int64_t exp, int rank, int total) {
    const Value result = Value::Object({{"old_lv", player.Get("ulv")}, {"old_exp", player.Get("uexp")}});
    Wallet::Grant(player, "exp", exp);
    result.Set("new_lv", player.Get("ulv")).Set("new_exp", player.Get("uexp")).Set("got_exp", Min(exp, INT32_MAX));
    return result.Set("cnt", rank).Set("total", Max(total, rank));
}

void NoteAdRevival(Profile& player) {
    if (const Value run = player.Section("runs")["chapter"]; !run.IsNull())
        run.Set(AdRevivalKey, 1);
    else
        player.State.Set(AdRevivalKey, player.Section("dungeon")["cleared"].Size());
}

// The game revives once in a chapter run, and its finishes report how often ("rc"). Without node selection the finish
// of a node stands for its start, and the ad was noted by the count of the nodes cleared before it.
void GiveBackUntakenAdRevival(Profile& player, const Value& run) {
    const Call& call = player.Call;
    const int cleared = player.Section("dungeon")["cleared"].Size();
    const bool tookAd = run[AdRevivalKey] == 1 || player.State[AdRevivalKey] == cleared;
    player.State.Remove(AdRevivalKey);
    if (!tookAd || !call.Request.Has("rc") || call.Request["rc"].AsInt() > 0) return;
    AddTo(player.User, "adst", 1, RefillRules::AdRevive.Cap);
    if (player.Get("adstused") > 0) AddTo(player.User, "adstused", -1);
}

} // namespace Server::Runs
