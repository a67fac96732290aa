// What one player may see of another: the profile that a touch on a chat line opens.
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/storage/Database.h"
#include "server/world/Board.h"

namespace Server {
namespace {

// The profile of an account that has played, read as it stands; it is not stored again.
std::optional<Account> PlayerNamed(const Call& call, const std::string& uid) {
    if (uid.empty() || !call.Db.Exists("SELECT 1 FROM profiles WHERE account = ?", uid)) return std::nullopt;
    return call.Accounts.Find(uid);
}

// Only what the profile shows: the level, four counters, two places, and what the hero wears. Nothing of the wallet,
// the inventory or the account. The places count from 0, and -1 stands for none.
Value PublicProfile(const Profile& target) {
    const Value counters = Quests::Counters(target);
    const auto counter = [&](std::string_view key) { return counters[key].Or(0).AsInt(); };
    const Value events = Value::Object({{"mcnt", counter("mcnt")},
                                        {"bcnt", counter("bcnt")},
                                        {"lsps", counter("lsps")},
                                        {"tlogin", target.State["login_days"].Or(0).AsInt()}});

    const Value worn = target.Section("worn");
    const Value equipments = Value::Object();
    for (const Value& id : ChildList(worn, "equipped").Items()) {
        if (!id.IsText()) continue;
        const Value item = Inventory::FindItem(target, id.AsText());
        if (item.IsNull()) continue;
        equipments.Set(id.AsText(), Value::Object({{"eid", item["eid"].Or(0).AsInt()},
                                                   {"grade", item["grade"].Or(1).AsInt()},
                                                   {"lv", item["lv"].Or(0).AsInt()}}));
    }
    const Value costumes = Value::Array();
    for (const Value& code : ChildList(worn, "costumes").Items())
        if (code.IsInteger()) costumes.Push(code.AsInt());

    return Value::Object({{"user", Value::Object({{"ulv", target.Get("ulv")}})},
                          {"events", events},
                          {"infinite_rank", Board::Infinite(target, false).Rank() - 1},
                          {"wboss_rank", Board::WorldBoss(target).Rank() - 1},
                          {"equipments", equipments},
                          {"costumes", costumes}});
}

} // namespace

// Anyone signed in may look at anyone who has played. An unknown account, or one that never logged in, is NoUser.
SERVER_FUNCTION(get_oneuser_info, Player) {
    const std::optional<Account> account = PlayerNamed(call, ToText(call.Request["tuid"]));
    Require(account.has_value(), JNetResult::NoUser, "no such player");
    const Profile target(call, *account);
    call.Reply.Set("user_infos", PublicProfile(target));
}

} // namespace Server
