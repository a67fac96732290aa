// What the developer panel and the play scripts use to set an account up. Only operators may call these, and on the
// server of a development build any caller by the development name. Each works on the caller's account, or on the one
// that an operator names under "uid": a development copy may share the database of a release copy.
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "rules/AccountLevel.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/PetRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Chapters.h"
#include "server/world/LimitedEvents.h"

#define DEVELOPER_FUNCTION(name) PROFILE_FUNCTION(name, Developer, call.TargetAccount())

namespace Server {
namespace {

constexpr int Plenty = 1'000'000, PlentyOfGold = 100'000'000, PlentyOfEventPoints = 10'000;
constexpr int TraitCount = 4;

int AmountOr(const Call& call, std::string_view key, int fallback, int limit = INT32_MAX) {
    return call.Request.Has(key) ? int(call.Amount(key, limit)) : fallback;
}

// The panel sends -1 for what is to stay as it is.
bool IsGiven(const Call& call, std::string_view key) {
    return call.Request[key].Or(-1).AsInt() >= 0;
}

void SetCurrency(Profile& player, std::string_view key, int amount) {
    if (key == "fcash") player.User.Set("pcash", 0);
    player.User.Set(key, 0);
    Wallet::Grant(player, key, amount);
}

// In the panel's list the wings are "fcash" and the gems "cash".
std::string CurrencyNamed(const std::string& name) {
    if (name == "fcash" || name == "st") return "st";
    if (name == "cash") return "fcash";
    Require(Contains(Wallet::Currencies(), name), JNetResult::UnknownError, "no such resource");
    return name;
}

void SetChapter(Profile& player, int diff, int cleared) {
    const Chapters::Keys& keys = Chapters::KeysOf(diff);
    const TableRow last = player.Call.Tables.FindChapter(cleared, diff);
    player.User.Set(keys.Best, cleared).Set(keys.Latest, Min(cleared + 1, ModeRules::LastChapter));
    Quests::Counters(player).Set(keys.Counter, last ? ModeRules::FloorCode(cleared, last.Int("floors")) : 0);
    if (last) player.User.Set("fplay", 0);
}

// A stored skill value is the level plus the traits chosen, in its hundreds and thousands.
void SetSkills(Profile& player, const std::string& suffix, int traits) {
    const std::vector<Value> sids = player.Call.List("sids" + suffix);
    for (int i = 0; i < Count(sids); ++i) {
        const TableRow skill = player.Call.Tables["skill"].Row(sids[i].AsText());
        const int level = Clamp(player.Call.Request["max_lvs" + suffix][i].AsInt(), 0, skill.Int("max_level") - 1);
        player.Section("skills").Set(skill.Key(), level + traits);
    }
    player.Call.Reply.Set("skills", player.Section("skills"));
}

} // namespace

DEVELOPER_FUNCTION(refill_energy) {
    Wallet::FillPools(player);
    for (const char* key : {"asst", "aast", "evst"})
        RaiseTo(player.User, key, call.Documents["new_account"]["daily"][key].AsInt());
}

DEVELOPER_FUNCTION(refill_resources) {
    const bool isZero = call.Flag("zero");
    if (call.Request["isallres"].Or(1) == 1) {
        for (const std::string& key : Wallet::Currencies())
            SetCurrency(player, key, isZero ? 0 : key == "gold" ? PlentyOfGold : Plenty);
    } else {
        SetCurrency(player, CurrencyNamed(call.Request.At("res_name").AsText()),
                    isZero ? 0 : AmountOr(call, "resnum", 0));
    }
}

DEVELOPER_FUNCTION(change_quest_value) {
    const std::string counter = call.Request.At("quest_name").AsText();
    for (const Value& counters :
         {Quests::Counters(player), Quests::Counters(player, true), player.Section("pass")["dqvs"]})
        counters.Set(counter, call.Amount("quest_value"));
}

DEVELOPER_FUNCTION(set_chapter) {
    for (int diff = Chapters::Normal; diff <= Chapters::Hell; ++diff)
        if (const std::string key = Format("c{0}", diff); call.Request.Has(key))
            SetChapter(player, diff, int(Min(call.Amount(key), ModeRules::LastChapter)));
    // The difficulty at which the lobby's chapter choice opens.
    if (call.Request.Has("ldf")) player.User.Set("ldf", call.Number("ldf", Chapters::Normal, Chapters::Hell));
    if (call.Request.Has("as")) {
        const int stage = call.Number("as", 0, ModeRules::LastAbyssStage);
        player.User.Set("adepth", stage);
        Quests::Counters(player).Set("adepth", stage);
    }
}

DEVELOPER_FUNCTION(add_pet) {
    const int grade = AmountOr(call, "grade", 1, PetRules::MaxGrade);
    const int level = Clamp(AmountOr(call, "lv", 1), 1, PetRules::MaxLevel);
    const Value worn = Value::Array();
    for (const Value& puid : call.List("puids")) {
        Inventory::SetPet(player, puid.AsInt(), grade, level, AmountOr(call, "exp", 0));
        if (worn.Size() < PetRules::MaxEquipped) worn.Push(puid.AsInt());
    }
    // With "equip" the hero takes the first of them into battle, in place of those it took.
    if (call.Flag("equip")) player.Section("worn").Set("pets", worn);
}

DEVELOPER_FUNCTION(add_costume) {
    for (const Value& cid : call.List("cids"))
        Inventory::SetCostume(player, cid.AsInt(), AmountOr(call, "lv", 1));
    for (const Value& mid : call.List("rids"))
        Inventory::AddCostumeMaterial(player, mid.AsInt(), AmountOr(call, "ridnum", 0));
}

// Gives the run its skills and clears one way up to the floor before the last.
DEVELOPER_FUNCTION(set_dungeon_node) {
    const Value dungeon = player.Section("dungeon");
    Require(dungeon.Has("nodes"), JNetResult::SyncError, "no chapter run is under way");
    const Value skills = Value::Array(), cleared = Value::Array();
    for (const Value& sid : call.List("skills"))
        skills.Push(call.Tables["skill"].Row(sid.AsText()).Key());

    Value next = dungeon["nodes"][0]["idx"];
    for (const Value& node : dungeon["nodes"].Items()) {
        if (node["idx"] != next || node["neighbor"].IsEmpty()) continue;
        cleared.Push(next);
        dungeon.Set("selected", next);
        next = node["neighbor"][0];
    }
    dungeon.Set("skill", skills).Set("cleared", cleared);
    player.Section("runs").Remove("chapter");
}

DEVELOPER_FUNCTION(set_user_data) {
    if (IsGiven(call, "ulv")) player.User.Set("ulv", call.Number("ulv", 1, Wallet::MaxLevel));
    const int exp = IsGiven(call, "uexp") ? int(call.Amount("uexp")) : player.Get("uexp");
    player.User.Set("uexp", Min(exp, AccountLevel::NeedExp(player.Get("ulv")) - 1));
    Quests::Counters(player).Set("ulv", player.Get("ulv"));
    if (call.Flag("first_login_today")) player.State.Remove("login_day");
}

// With "equip" the hero wears what was added, one item a part, in place of what it wore.
DEVELOPER_FUNCTION(add_item_test) {
    const Value added = Inventory::AddItems(player, call.List("equipments"));
    if (call.Flag("equip")) {
        const Value worn = Value::Array();
        for (const auto& [id, item] : added.Members())
            if (worn.Size() < EquipmentRules::PartCount) worn.Push(id);
        player.Section("worn").Set("equipped", worn);
    }
    call.Reply.Set("added", added.Size());
    call.Reply.Set("equipments", Inventory::AllItems(player));
}

DEVELOPER_FUNCTION(remove_all_equipments) {
    Inventory::RemoveAllItems(player);
}

DEVELOPER_FUNCTION(skill_levelup_full) {
    SetSkills(player, "", 0);
    SetSkills(player, "_sp",
              AmountOr(call, "custom_1", 0, TraitCount) * 100 + AmountOr(call, "custom_2", 0, TraitCount) * 1000);
}

DEVELOPER_FUNCTION(skill_init_all) {
    for (const char* key : {"sids", "sids_sp"})
        for (const Value& sid : call.List(key))
            player.Section("skills").Set(call.Tables["skill"].Row(sid.AsText()).Key(), 0);
    call.Reply.Set("skills", player.Section("skills"));
}

DEVELOPER_FUNCTION(lumenpass_init_season_forced) {
    const Value pass = player.Section("pass");
    if (IsGiven(call, "exp")) pass.Set("exp", call.Amount("exp"));
    if (IsGiven(call, "idx")) {
        const int64_t taken = Min(call.Amount("idx"), call.Documents["pass"]["rwds"].Size());
        pass.Set("ridx", taken).Set("ridxp", taken);
    }
    if (call.Flag("clear_qids")) pass["dqids"].Clear();
    pass.Set("hp", int(call.Flag("hp"))).Set("cc", 0);
}

// Starts the event afresh and, unless "zero" is set, fills the counters that play advances.
DEVELOPER_FUNCTION(refill_event) {
    const std::string event = call.Request.At("event_name").AsText();
    Require(call.Documents["events"].Has(event), JNetResult::UnknownError, "no such event runs");
    LimitedEvents::Restart(player, event);
    if (call.Flag("zero")) return;
    const Value kind = call.Documents["events"][event];
    for (const std::string& counter : kind["counters"].AsList<std::string>())
        player.Section("event_values").Set(counter, AmountOr(call, "rvalue", PlentyOfEventPoints));
}

DEVELOPER_FUNCTION(purchase_init_all) {
    player.Section("purchase").Clear();
}

// The game keeps the later of its own time and this one, so the panel resets its local file too.
DEVELOPER_FUNCTION(init_box_time) {
    for (const char* key : {"bnat", "bsat", "blat", "pnat", "psat"})
        player.User.Set(key, 0);
}

} // namespace Server
