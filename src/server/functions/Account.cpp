// Logging in, which hands the game everything about the player, and moving or removing that progress.
#include "rules/KoreaTime.h"
#include "rules/tables/TableSet.h"
#include "server/functions/events/Attendance.h"
#include "server/player/Inventory.h"
#include "server/player/Mailbox.h"
#include "server/player/Purchases.h"
#include "server/player/Quests.h"
#include "server/storage/Database.h"
#include "server/world/LimitedEvents.h"
#include "server/world/SeasonPass.h"
#include "server/world/ServiceNotice.h"
#include "server/world/Standings.h"

namespace Server {
namespace {

Value BadWords(const Call& call) {
    const Value words = Value::Array();
    for (const TableRow& row : call.Tables["badwords"])
        words.Push(row["word"]);
    return words;
}

void CountLogin(Profile& player) {
    const Value& state = player.State;
    const bool isFirstToday = state["login_day"] != state["day"];
    player.Call.Reply.Set("is_new_user", int(!state.Has("login_days"))).Set("first_login", int(isFirstToday));
    state.Set("login_day", state["day"]);
    AddTo(state, "login_days", isFirstToday);
    if (isFirstToday) {
        Attendance::OpenToday(player);
        Quests::Count(player, "lc");
    }
}

void DeleteProfile(Call& call) {
    call.Db.Execute("DELETE FROM profiles WHERE account = ?", call.Caller.Id);
}

// The caller's progress gives way to the guest's. What the staff owe the caller is kept apart and stays owed.
void ReplaceProgress(Call& call, const std::string& guest) {
    DeleteProfile(call);
    call.Db.Execute("UPDATE profiles SET account = ? WHERE account = ?", call.Caller.Id, guest);
}

} // namespace

PLAYER_FUNCTION(login) {
    Purchases::Roll(player);
    const Value snapshot = Value::Object({
        {"key", call.SaveKey},
        {"now", call.Now},
        {"tomorrow", KoreaTime::ToKoreaFrame(KoreaTime::NextDay(call.Now))},
        {"notice", ServiceNotice::Load(call)},
        {"ver", ServiceNotice::Versions(call)},
        {"equipments", Inventory::AllItems(player)},
        {"pets", Inventory::AllPets(player)},
        {"costumes", Inventory::AllCostumes(player)},
        {"skills", player.Section("skills")},
        {"purchase", player.Section("purchase")},
        {"dungeon", player.Section("dungeon")},
        {"mails", Mailbox::Mails(player)},
        {"tmails", Mailbox::TriggerMails(call)},
        {"infinite", Standings::Infinite(player)},
        {"dimension", Standings::Dimension(player)},
        {"bosses", Standings::Bosses(player)},
        {"limited_event_data", LimitedEvents::Schedule(player)},
        {"lumen_data", player.Section("pass").Clone().Set("info", SeasonPass::Info(call))},
        // One-off notices, such as a refund's; this server gives none.
        {"alrams", Value::Object()},
        {"chats", call.Documents["lobby"].At("chats")},
        {"BadWords", BadWords(call)},
    });
    Merge(call.Reply, snapshot);
    Standings::NoteBests(player);
    CountLogin(player);
}

// The guest's progress replaces the caller's, with the guest's store purchases. The request proves with the guest's
// own session that the caller played it. The guest's sessions end with the transfer, so that no login makes the guest
// a new profile, and the guest account stays, empty, with the record of where its progress went: the game repeats
// the call after a lost reply, and the repeat finds the transfer done and changes nothing.
SERVER_FUNCTION(transfer_guest_user_data, Player) {
    call.RequireOwnUid();
    if (call.Db.Exists("SELECT 1 FROM transfers WHERE guest = ? AND account = ?", ToText(call.Request["old_uid"]),
                       call.Caller.Id))
        return;
    const Account guest = call.RequireHeldGuest("old_uid", "old_session");
    if (guest.Id == call.Caller.Id) return;
    if (call.Db.Exists("SELECT 1 FROM profiles WHERE account = ?", guest.Id)) ReplaceProgress(call, guest.Id);
    call.Db.Execute("UPDATE purchases SET account = ? WHERE account = ?", call.Caller.Id, guest.Id);
    call.Db.Execute("UPDATE refunds SET account = ? WHERE account = ?", call.Caller.Id, guest.Id);
    call.Db.Execute("INSERT OR IGNORE INTO redemptions (account, code, coupon_group) "
                    "SELECT ?, code, coupon_group FROM redemptions WHERE account = ?",
                    call.Caller.Id, guest.Id);
    call.Db.Execute("INSERT INTO transfers (guest, account) VALUES (?, ?)", guest.Id, call.Caller.Id);
    call.Db.Execute("DELETE FROM sessions WHERE account = ?", guest.Id);
}

SERVER_FUNCTION(remove_block_user_data, Player) {
    call.RequireOwnUid();
    DeleteProfile(call);
}

} // namespace Server
