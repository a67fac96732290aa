// Small requests about the player: the nickname, finished tutorials, and the two ways to be revived.
#include "base/Encoding.h"
#include "base/Strings.h"
#include "rules/ModeRules.h"
#include "rules/RefillRules.h"
#include "rules/TableSet.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

constexpr int ShortestNickname = 2, LongestNickname = 12;
constexpr int LastTutorial = 999;

// Latin letters, digits, Hangul, ideographs and kana.
bool IsNameCharacter(char32_t character) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {{'a', 'z'},       {'A', 'Z'},       {'0', '9'},
                                                        {0xAC00, 0xD7A3}, {0x4E00, 0x9FFF}, {0x3040, 0x30FC}};
    for (const auto& [first, last] : Ranges)
        if (character >= first && character <= last) return true;
    return false;
}

bool IsValidNickname(const TableSet& tables, const std::string& nickname) {
    if (Utf16Length(nickname) < ShortestNickname || Utf16Length(nickname) > LongestNickname) return false;
    for (char32_t character : DecodeUtf8(nickname))
        if (!IsNameCharacter(character)) return false;
    for (const TableRow& row : tables["badwords"])
        if (Contains(nickname, row["word"])) return false;
    return true;
}

void CountRevival(Profile& player, std::string_view purposeKey) {
    Require(player.Call.Request[purposeKey] == "resurrection", JNetResult::UnknownError, "no such purpose");
    Quests::Count(player, "rc");
    player.QuestsKey = "event";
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
    CountRevival(player, "category");
    Wallet::Spend(player, "cash", call.Number("cash", ModeRules::ReviveGems, INT32_MAX));
}

PLAYER_FUNCTION(ad_reward) {
    CountRevival(player, "reward");
    Require(player.Get("adstused") < RefillRules::MaxAdRevivesPerDay, JNetResult::OnCooltime);
    Wallet::Spend(player, "adst", 1);
    AddTo(player.User, "adstused", 1);
}

} // namespace Server
