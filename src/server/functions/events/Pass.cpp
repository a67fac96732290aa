// The season pass: buying it, its quests, its two reward tracks and the step bought for gems; and the reward steps of
// the accumulating events. Every amount, step and price comes from content/server/pass.json, the tables and the stored
// pass, never from the request, which only says what the player pressed.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/events/SeasonPassRules.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/ShopIds.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Purchases.h"
#include "server/player/Quests.h"
#include "server/player/Rewards.h"
#include "server/player/Wallet.h"
#include "server/world/LimitedEvents.h"
#include "server/world/SeasonPass.h"

#include <algorithm>

namespace Server {
namespace {

constexpr int ChargeExpPrice = 200; // gems for one step, as the pass screen shows it
constexpr int LegendWeaponGrade = 5, WeaponPart = 2;

Value Pass(const Profile& player) {
    return player.Section("pass");
}

Value Definition(const Call& call) {
    return call.Documents["pass"];
}

int ExpUnit(const Call& call) {
    return Definition(call).At("eu").AsInt();
}

// The premium track's length is the number of steps; the free track holds one more, its repeating last reward.
int Steps(const Call& call) {
    return Definition(call).At("prwds").Size();
}

int64_t Exp(const Profile& player) {
    return Pass(player)["exp"].Or(0).AsInt64();
}

// A request made for a season that has ended (a screen left open across the change) is refused.
void RequireThisSeason(const Profile& player) {
    Require(player.Call.Request.At("season").AsInt() == Pass(player)["ss"].Or(0).AsInt(), JNetResult::SyncError,
            "not this season");
}

bool OwnsCostume(const Profile& player, int code) {
    return player.Section("costumes")[ToText(CostumeRules::CostumeOf(code))]["lv"].Or(0).AsInt() >=
           CostumeRules::StepOf(code);
}

int SeasonQuestExp(const Profile& player, const TableRow& quest) {
    const Value emergency = Definition(player.Call)["emqe"][ToText(quest.Id())];
    return emergency.IsNull() ? quest.Int("exp") : emergency.AsInt();
}

// A season quest opens once its week has begun; "pge" (what the hero wears) counts once it is above 0.
void ClaimSeasonQuest(Profile& player, int qid) {
    Call& call = player.Call;
    const TableRow quest = call.Tables["season_quest"].Find(qid);
    Require(bool(quest), JNetResult::NoItem, "no such season quest");
    const Value pass = Pass(player);
    Require(!Holds(pass["dqids"], qid), JNetResult::AlreadyDone);
    const int64_t seasonStart = SeasonPass::Info(call)["sat"].AsInt64();
    Require(SeasonPassRules::IsQuestOpen(seasonStart, SeasonPassRules::QuestDelayDays(quest.Int("week")), call.Now),
            JNetResult::SyncError, "the quest is not open yet");
    int64_t progress = pass["dqvs"][quest["type"]].Or(0).AsInt64();
    if (quest["type"] == "pge" && progress > 0) progress = quest.Int("value");
    Require(progress >= quest.Int("value"), JNetResult::SyncError, "the quest is not finished");
    ChildList(pass, "dqids").Push(qid);
    AddTo(pass, "exp", SeasonQuestExp(player, quest));
}

// The step that a claim of step idx of a track takes. Steps are taken in order; a costume step whose costume the
// player already has at that level may be passed over. Past the free track's end every further step of experience
// takes its repeating reward.
void TakeStep(Profile& player, bool premium, int idx) {
    Call& call = player.Call;
    const Value pass = Pass(player);
    const int steps = Steps(call);
    const Value track = Definition(call).At(premium ? "prwds" : "rwds");
    const char* takenKey = premium ? "ridxp" : "ridx";
    const int taken = pass[takenKey].Or(0).AsInt();
    Require(!premium || pass["hp"].Or(0).AsInt() != 0, JNetResult::SyncError, "the pass is not bought");
    Require(idx >= 0 && (premium ? idx < steps : true), JNetResult::SyncError, "no such step");
    Require(Exp(player) >= int64_t(ExpUnit(call)) * (int64_t(idx) + 1), JNetResult::SyncError,
            "the step is not reached");

    const auto rewardAt = [&](int step) { return track[Min(step, track.Size() - 1)]; };
    bool inTurn = idx == taken;
    if (idx == taken + 1 && taken < track.Size()) {
        const Value before = rewardAt(taken);
        inTurn = before[0].AsText() == "costume" && OwnsCostume(player, before[1].AsInt());
    }
    Require(inTurn, idx < taken ? JNetResult::AlreadyDone : JNetResult::SyncError, "out of turn");

    const Value reward = rewardAt(idx);
    const std::string type = reward[0].AsText();
    Value shown;
    if (type == "costume_select") {
        shown = Value::Object();
        if (call.Request.Has("cosid")) {
            const int cid = call.Request.At("cosid").AsInt();
            Require(bool(call.Tables["costume"].Find(cid)), JNetResult::NoItem, "no such costume");
            Inventory::AddCostume(player, cid, 1);
            shown.Set("costume", CostumeRules::ShortCode(cid, 1));
        } else {
            // Only a player who has every costume takes an item in its place.
            for (const TableRow& costume : call.Tables["costume"])
                Require(OwnsCostume(player, CostumeRules::ShortCode(costume.Id(), 1)), JNetResult::SyncError,
                        "a costume is left");
            shown.Set("equipment", Inventory::AddRolledItem(player, call.Request.At("added_equipment"),
                                                            {LegendWeaponGrade, LegendWeaponGrade}));
        }
    } else {
        shown = Rewards::Deliver(player, type, reward[1].AsInt());
    }
    pass.Set(takenKey, idx + 1);
    call.Reply.Set("rewards", Value::Array({shown}));
}

// An event that gives its steps as a count grows: its fields are the names of the count and of the steps taken, and
// the thresholds, reward kinds and values of the steps.
struct Mileage {
    std::string CountKey, TakenKey;
    std::vector<int> Uses, Rewards;
    std::vector<std::string> Types;

    static Mileage Of(const Profile& player, const std::string& event) {
        Require(player.Call.Documents["events"].Has(event), JNetResult::NoItem, "no such event");
        Mileage track;
        const auto field = [&](int i) { return LimitedEvents::Field(player, event, i); };
        const Value fields = player.Call.Documents["events"][event]["fields"];
        Require(fields.Size() >= 5 && field(2).IsArray(), JNetResult::NoItem, "the event has no steps");
        track.CountKey = field(0).AsText();
        track.TakenKey = field(1).AsText();
        track.Uses = field(2).AsList<int>();
        track.Types = field(3).AsList<std::string>();
        track.Rewards = field(4).AsList<int>();
        return track;
    }
};

} // namespace

// The store has recorded the purchase of the pass; this grants it: the pass for this season and its costume.
PLAYER_FUNCTION(lumenpass_buy) {
    const int pid = call.Request.At("pid").AsInt();
    Require(ShopIds::IsLumenPass(pid), JNetResult::NoItem, "not a pass");
    RequireThisSeason(player);
    if (!Purchases::TakeStorePurchase(player, pid)) return Purchases::AnswerGrantedBefore(player);
    const Value pass = Pass(player);
    Require(pass["hp"].Or(0).AsInt() == 0, JNetResult::AlreadyPurchased, "the pass is bought already");
    pass.Set("hp", 1);
    const Value rewards = Value::Array();
    for (const Value& reward : Definition(call)["brwds"].Items())
        rewards.Push(Rewards::Deliver(player, reward[0].AsText(), reward[1].AsInt()));
    AddTo(player.Section("purchase"), ToText(pid), 1);
    call.Reply.Set("rewards", rewards).Set("purchase", player.Section("purchase"));
}

// One step of experience for gems, while a step of the track is left to reach. The experience of the step begun is
// kept.
PLAYER_FUNCTION(lumenpass_charge_exp) {
    RequireThisSeason(player);
    const int64_t trackEnd = int64_t(ExpUnit(call)) * Steps(call);
    Require(Exp(player) < trackEnd, JNetResult::AlreadyDone, "every step is reached");
    Wallet::Spend(player, "cash", ChargeExpPrice);
    AddTo(Pass(player), "exp", ExpUnit(call));
    AddTo(Pass(player), "cc", 1);
}

// Takes every listed season quest, or none of them.
PLAYER_FUNCTION(lumenpass_done_quest) {
    RequireThisSeason(player);
    const std::vector<Value> qids = call.List("qids");
    Require(!qids.empty(), JNetResult::SyncError, "no quest");
    for (const Value& qid : qids)
        ClaimSeasonQuest(player, qid.AsInt());
}

PLAYER_FUNCTION(lumenpass_get_reward) {
    RequireThisSeason(player);
    TakeStep(player, call.Flag("is_premium"), call.Request.At("idx").AsInt());
}

// The next step of an accumulating event, once its count has reached the step's threshold. A legendary-weapon choice
// ("select_lw") takes the weapon that the player chose, which must be a grade-5 weapon.
PLAYER_FUNCTION(event_mileage_reward) {
    const std::string event = call.Request.At("event_name").AsText();
    const Mileage track = Mileage::Of(player, event);
    const Value values = player.Section("event_values");
    const int taken = values[track.TakenKey].Or(0).AsInt();
    // A new player's event ends with its last step, which is said as such.
    Require(taken < Count(track.Uses), JNetResult::AlreadyDone, "every step is taken");
    Require(LimitedEvents::IsRunning(player, event), JNetResult::SyncError, "the event is not running");
    Require(values[track.CountKey].Or(0).AsInt64() >= track.Uses[taken], JNetResult::SyncError,
            "the step is not reached");
    const std::string& type = At(track.Types, taken);
    Value shown;
    if (type == "select_lw") {
        const Value item = call.Request.At("added_equipment");
        const Inventory::NewItem legendaryWeapon{LegendWeaponGrade, LegendWeaponGrade, 0, WeaponPart};
        shown = Value::Object({{"equipment", Inventory::AddRolledItem(player, item, legendaryWeapon)}});
    } else {
        shown = Rewards::Deliver(player, type == "select_ll" ? "gacha_l" : type, At(track.Rewards, taken));
    }
    values.Set(track.TakenKey, taken + 1);
    call.Reply.Set("rewards", Value::Array({shown}));
}

} // namespace Server
