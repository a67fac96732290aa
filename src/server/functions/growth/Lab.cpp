// The laboratory: the Smeltry's production lines and their assistants, the research income that they yield while
// the player is away, and the passive-skill tree. Levels, rates, times and prices come from the tables, the rules
// and the stored account; a request names only what is chosen.
//
// Rules of this server that the game does not fix:
// - The income counts whole minutes of gold and whole hours of the rest since the last take, 48 hours at most; a
//   doubled take pays twice that. The game doubles a take after a rewarded ad that it shows itself, or at once for a
//   premium subscriber, so the server sees no ad: a doubled take is held only as every take is, one in four hours and
//   48 hours' income at most, which is what an ad before every take pays. Magic stones go round the five kinds, the
//   first extra one to "arsidx", which then moves on past the last kind paid.
// - The intensive research pays twice the screen's table for the player's level, once every 8 hours.
// - An assistant must be an owned pet of the line's element; "0" leaves a line without one.
// - A paid passive reset takes its fee before it refunds, so the fee must be at hand.
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "rules/LabRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/tables/TableSet.h"
#include "server/player/Profile.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

using namespace LabRules;

constexpr int64_t Minute = 60'000, HourMs = 60 * Minute;

int StoredLevel(const Profile& player, const std::string& aid) {
    return player.User["arlv"].Or(Value::Object())[aid].Or(0).AsInt();
}

// The level of the line's assistant, 0 without one.
int AssistantLevel(const Profile& player, const std::string& aid) {
    const std::string pet = ToText(player.User["arsp"].Or(Value::Object())[aid].Or("0"));
    if (pet == "0") return 0;
    const Value record = player.Section("pets")[pet];
    return record["grade"].Or(0).AsInt() > 0 ? record["lv"].Or(0).AsInt() : 0;
}

int Rate(const Profile& player, const std::string& aid) {
    const TableRow line = player.Call.Tables["lab_smeltry"].Find(aid);
    if (!line) return 0;
    return AssistantLevel(player, aid) + UnitOf(line["type"].c_str(), StoredLevel(player, aid));
}

// Spreads stones over the five kinds, the first extra one to "arsidx".
void GrantStones(Profile& player, int64_t stones) {
    const int first = player.Get("arsidx") % StoneKinds;
    const int64_t share = stones / StoneKinds, extra = stones % StoneKinds;
    for (int i = 0; i < StoneKinds; ++i) {
        const int kind = (first + i) % StoneKinds;
        const int64_t amount = share + (i < extra ? 1 : 0);
        if (amount > 0) Wallet::Grant(player, CurrencyKeys::MagicStone(kind + 1), amount);
    }
    player.User.Set("arsidx", int((first + extra) % StoneKinds));
}

void GrantExp(Profile& player, int64_t exp) {
    player.User.Set("adexp", exp);
    if (exp > 0) Wallet::Grant(player, "exp", exp);
}

void TakeIncome(Profile& player, int times) {
    const int64_t away = player.Call.Now - player.Get64("arat");
    Require(away >= AutoRewardCooltime, JNetResult::OnCooltime, "the research is not done yet");
    const int64_t minutes = std::min<int64_t>(away / Minute, MaxAutoRewardHours * 60);
    const int64_t hours = std::min<int64_t>(away / HourMs, MaxAutoRewardHours);
    Wallet::Grant(player, "gold", times * minutes * Rate(player, "1001"));
    GrantStones(player, times * hours * Rate(player, "1003"));
    Wallet::Grant(player, "ss", times * hours * Rate(player, "1004"));
    GrantExp(player, times * hours * Rate(player, "1002"));
    player.User.Set("arat", player.Call.Now);
}

struct Passive {
    TableRow Row;
    bool IsMain() const { return Row["is_main"] == "1"; }
    int Grade() const { return Row.Int("grade"); }
};

Value ActivePassives(const Profile& player) {
    return ChildList(player.User, "pss");
}

// Gives back what the active skills cost and empties the tree.
void RefundPassives(Profile& player) {
    const Value active = ActivePassives(player);
    for (const Value& sid : active.Items()) {
        const TableRow row = player.Call.Tables["skill_passive"].Find(ToText(sid));
        if (!row) continue;
        const Passive skill{row};
        Wallet::Grant(player, "gold", PassiveGold(skill.Grade(), skill.IsMain()));
        Wallet::Grant(player, "el", PassiveElixir(skill.Grade(), skill.IsMain()));
        Wallet::Grant(player, "sp", PassiveSkillPoints);
    }
    player.User.Set("pss", Value::Array());
}

} // namespace

PLAYER_FUNCTION(levelup_auto_reward) {
    const std::string aid = ToText(call.Request.At("aid").AsInt());
    const TableRow line = call.Tables["lab_smeltry"].Find(aid);
    Require(bool(line), JNetResult::NoItem, "no such line");
    const int level = StoredLevel(player, aid) + 1; // as shown
    Require(level < MaxSmeltryLevel, JNetResult::AlreadyDone, "the line is at its top");
    Require(player.Get("ulv") / 10 >= level, JNetResult::UnknownError, "the player's level is too low");
    Wallet::Spend(player, "mps", int64_t{line.Int("mvalue")} * level);
    ChildObject(player.User, "arlv").Set(aid, level);
}

PLAYER_FUNCTION(set_auto_reward_supporter) {
    const std::vector<Value> aids = call.List("aids"), pids = call.List("pids");
    Require(aids.size() == pids.size(), JNetResult::UnknownError, "the lists do not pair");
    const Value assigned = ChildObject(player.User, "arsp");
    const Value chosen = Value::Object();
    for (size_t i = 0; i < aids.size(); ++i) {
        const std::string aid = ToText(aids[i]), pid = ToText(pids[i]);
        const TableRow line = call.Tables["lab_smeltry"].Find(aid);
        Require(bool(line), JNetResult::NoItem, "no such line");
        Require(!chosen.Has(aid), JNetResult::UnknownError, "a line is named twice");
        if (pid != "0") {
            const TableRow pet = call.Tables["pet"].Find(pid);
            Require(pet && player.Section("pets")[pid]["grade"].Or(0).AsInt() > 0, JNetResult::NoItem,
                    "the pet is not the player's");
            Require(pet["attr"] == line["attr"], JNetResult::NotMatchAttr);
        }
        chosen.Set(aid, pid);
    }
    Merge(assigned, chosen);
}

PLAYER_FUNCTION(auto_reward_new) {
    TakeIncome(player, call.Flag("is_double_reward") ? 2 : 1);
}

PLAYER_FUNCTION(auto_ad_reward) {
    Require(call.Now - player.Get64("aradat") >= AutoAdRewardCooltime, JNetResult::OnCooltime,
            "the intensive research is resting");
    const int bracket = ChanceBracket(player.Get("ulv"));
    Wallet::Grant(player, "gold", 2 * GoldChance(bracket));
    GrantStones(player, 2 * StoneChance(bracket));
    GrantExp(player, 2 * ExpChance(bracket));
    player.User.Set("aradat", call.Now);
}

PLAYER_FUNCTION(passive_learn) {
    Require(player.Get("pif") != 0, JNetResult::SyncError, "the tree waits for its free reset");
    const std::string sid = ToText(call.Request.At("sid").AsInt());
    const TableRow row = call.Tables["skill_passive"].Find(sid);
    Require(bool(row), JNetResult::NoItem, "no such skill");
    Require(row["ops"] != "0", JNetResult::NoItem, "the skill is not open yet");
    const Value active = ActivePassives(player);
    Require(!Holds(active, Value(row.Id())), JNetResult::AlreadyDone);
    for (const std::string& before : Split(row["prev_sid"], ';')) {
        if (before == "0") break;
        Require(Holds(active, Value(ParseInt(before))), JNetResult::NoItem, "a skill before it is not active");
    }
    const Passive skill{row};
    Wallet::Spend(player, "gold", PassiveGold(skill.Grade(), skill.IsMain()));
    Wallet::Spend(player, "el", PassiveElixir(skill.Grade(), skill.IsMain()));
    Wallet::Spend(player, "sp", PassiveSkillPoints);
    active.Push(row.Id());
}

PLAYER_FUNCTION(passive_init) {
    Require(ActivePassives(player).Size() > 0, JNetResult::AlreadyDone, "nothing to reset");
    Wallet::Spend(player, "gold", PassiveResetGold);
    Wallet::Spend(player, "el", PassiveResetElixir);
    RefundPassives(player);
}

PLAYER_FUNCTION(passive_init_free) {
    Require(player.Get("pif") == 0, JNetResult::AlreadyDone);
    RefundPassives(player);
    player.User.Set("pif", 1);
}

} // namespace Server
