// What the operator console changes in a player's account: moving its data to another account, granting equipment or
// a costume, and restoring the premium subscription.
#include "rules/KoreaTime.h"
#include "rules/items/ShopIds.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/storage/Database.h"

namespace Server {
namespace {

constexpr int64_t SubscriptionLength = ShopIds::SubscriptionDays * KoreaTime::Day;
constexpr int LevelsOfCostume = 4, LevelsWithoutFourthPassive = 3;

Account Named(const Call& call, std::string_view key) {
    const std::optional<Account> account = call.FindPlayer(call.Request.At(key).AsText());
    Require(account.has_value(), JNetResult::NoUser, "no such account");
    return *account;
}

bool HasProfile(const Call& call, const Account& account) {
    return call.Db.Exists("SELECT 1 FROM profiles WHERE account = ?", account.Id);
}

// The copy's items get ids of their own, and the hero wears the copies of what he wore.
void CopyProfile(Call& call, const Account& from, const Account& to) {
    Rows state = call.Db.Query("SELECT state FROM profiles WHERE account = ?", from.Id);
    state.Next();
    const Value copy = state.Record(0);
    call.Db.Execute("INSERT INTO profiles (account, state) VALUES (?, ?)", to.Id, copy.ToJson());
    const Value worn = copy["worn"]["equipped"].Or(Value::Array());
    const Value wornCopies = Value::Array();
    Rows items = call.Db.Query("SELECT id, record FROM items WHERE account = ? ORDER BY id", from.Id);
    std::vector<std::pair<int64_t, std::string>> records;
    while (items.Next())
        records.emplace_back(items.Int64(0), items.Text(1));
    for (const auto& [id, record] : records) {
        call.Db.Execute("INSERT INTO items (account, record) VALUES (?, ?)", to.Id, record);
        const int64_t copyId = call.Db.LastInsertedId();
        for (const Value& wornId : worn.Items())
            if (wornId.AsText() == std::to_string(Inventory::FirstItemId + id))
                wornCopies.Push(std::to_string(Inventory::FirstItemId + copyId));
    }
    if (copy["worn"].Has("equipped")) {
        copy["worn"].Set("equipped", wornCopies);
        call.Db.Execute("UPDATE profiles SET state = ? WHERE account = ?", copy.ToJson(), to.Id);
    }
}

} // namespace

// The data of "old_uid" replaces that of "uid". With "to_dev" the old account is left empty, as a new one, and its
// store purchases move too; without it the old account keeps its data and purchases and the other gets a copy, without
// the old account's places on the boards.
SERVER_FUNCTION(transfer_user_data, Operator) {
    const Account from = Named(call, "old_uid"), to = Named(call, "uid");
    Require(from.Id != to.Id, JNetResult::UnknownError, "an account cannot take its own data");
    Require(HasProfile(call, from), JNetResult::NoUser, "the old account has no data");
    call.Db.Execute("DELETE FROM profiles WHERE account = ?", to.Id);
    const bool isMove = call.Flag("to_dev");
    if (isMove) {
        call.Db.Execute("UPDATE profiles SET account = ? WHERE account = ?", to.Id, from.Id);
        // The store purchases go along with what the staff owe for them, which no grant takes on either account.
        call.Db.Execute("UPDATE purchases SET account = ? WHERE account = ?", to.Id, from.Id);
        call.Db.Execute("UPDATE refunds SET account = ? WHERE account = ?", to.Id, from.Id);
    } else {
        CopyProfile(call, from, to);
    }
    // The progress brings the coupons that paid it, and the account keeps its own.
    call.Db.Execute("INSERT OR IGNORE INTO redemptions (account, code, coupon_group) "
                    "SELECT ?, code, coupon_group FROM redemptions WHERE account = ?",
                    to.Id, from.Id);
}

// The item is checked as any new one is; the reply names its id.
SERVER_FUNCTION(zz_add_equipment, Operator) {
    Profile player(call, Named(call, "uid"));
    const std::string id = Inventory::AddItem(player, call.Request.At("equipment"));
    player.SaveAndReply();
    call.Reply = Value::Object({{"_id", id}});
}

// A costume without a fourth passive has three levels.
SERVER_FUNCTION(zz_add_costume, Operator) {
    Profile player(call, Named(call, "uid"));
    const int cid = call.Request.At("cids").AsInt();
    const TableRow costume = call.Tables["costume"].Find(cid);
    Require(bool(costume), JNetResult::NoItem, "no such costume");
    const int most = costume["passive_op_4"] == "x" ? LevelsWithoutFourthPassive : LevelsOfCostume;
    Inventory::AddCostume(player, cid, call.Number("lv", 1, most));
    player.SaveAndReply();
    call.Reply = Value::Object();
}

// As if the premium subscription had been bought today: it runs from now, and today's gift counts as given.
SERVER_FUNCTION(zz_set_subscribing, Operator) {
    Profile player(call, Named(call, "uid"));
    player.Section("purchase")
        .Set("sub_end_at_p", call.Now + SubscriptionLength)
        .Set("sub_day_p", KoreaTime::DayNumber(call.Now));
    player.SaveAndReply();
    call.Reply = Value::Object();
}

} // namespace Server
