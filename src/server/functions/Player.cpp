// Small requests about the player: the nickname, finished tutorials, and the two ways to be revived.
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "rules/RefillRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Runs.h"

namespace Server {
namespace {

constexpr int LastTutorial = 999;

bool IsValidNickname(const TableSet& tables, const std::string& nickname) {
    if (!HasNicknameShape(nickname)) return false;
    for (const TableRow& row : tables["badwords"])
        if (Contains(nickname, row["word"])) return false;
    return true;
}

// A chapter run buys one revival, inside the battle of a node. The game sends it again when the reply was lost: the
// node's open run has it already, and it costs nothing more. Without node selection no run is open inside a node, whose
// finish stands for its start, and the revival is kept by the count of the map's nodes cleared, in the state's
// "revived_at", which a new map clears. Returns whether this revival is to be paid.
bool CountRevival(Profile& player, std::string_view purposeKey) {
    Require(player.Call.Request[purposeKey] == "resurrection", JNetResult::UnknownError, "no such purpose");
    player.QuestsKey = "event";
    const Value run = player.Section("runs")["chapter"];
    const Value dungeon = player.Section("dungeon");
    if (!run.IsNull()) {
        if (run["revived"] == 1) return false;
        run.Set("revived", 1);
    } else if (dungeon.Has("nodes")) {
        const int cleared = dungeon["cleared"].Size();
        if (player.State["revived_at"] == cleared) return false;
        player.State.Set("revived_at", cleared);
    }
    Quests::Count(player, "rc");
    return true;
}

} // namespace

PLAYER_FUNCTION(change_nickname) {
    const std::string nickname = UrlDecode(call.Request.At("nick").AsText());
    Require(IsValidNickname(call.Tables, nickname), JNetResult::UnknownError, "the nickname is not allowed");
    player.User.Set("nick", UrlEncode(nickname));
    Quests::Count(player, "cnc");
}

PLAYER_FUNCTION(done_tutorial) {
    AddOnce(ChildList(player.User, "dts"), call.Number("idx", 0, LastTutorial));
}

PLAYER_FUNCTION(use_cash) {
    const int gems = call.Number("cash", ModeRules::ReviveGems, INT32_MAX);
    if (CountRevival(player, "category")) Wallet::Spend(player, "cash", gems);
}

PLAYER_FUNCTION(ad_reward) {
    if (!CountRevival(player, "reward")) return;
    Require(player.Get("adstused") < RefillRules::MaxAdRevivesPerDay, JNetResult::OnCooltime);
    Wallet::Spend(player, "adst", 1);
    AddTo(player.User, "adstused", 1);
    Runs::NoteAdRevival(player);
}

} // namespace Server
