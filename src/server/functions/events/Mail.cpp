// Mail: the operators send it to listed players or, as trigger mail, to everybody; a player claims one at a time.
#include "base/text/Format.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"
#include "rules/tables/TableSet.h"
#include "server/player/Mailbox.h"

namespace Server {
namespace {

using namespace CurrencyKeys;

constexpr const char* Languages[] = {"ko", "en", "ja", "zh_cn", "zh_tw", "vi", "th",
                                     "de", "fr", "es", "pt",    "ru",    "tr"};
// The amounts that a mail carries, and the most that the console's mail may give. Only those above 0 go into it: the
// game counts a mail that names one as paying. "pet" is a pet's id times 100 plus its pieces.
struct Reward {
    const char* Key;
    int64_t Most;
};
constexpr Reward Rewards[] = {{"cash", 10'000},      {"gold", 1'000'000},    {"ss", 5'000},
                              {"st", 100},           {HeadStone, 20'000},    {ArmorStone, 20'000},
                              {WeaponStone, 20'000}, {WingStone, 20'000},    {RingStone, 20'000},
                              {"pet", INT32_MAX},    {"mps", 1'000},         {"ght", 3},
                              {HeadEssence, 10'000}, {ArmorEssence, 10'000}, {WeaponEssence, 10'000},
                              {WingEssence, 10'000}, {RingEssence, 10'000},  {"mts", 10'000},
                              {"el", 10'000},        {"echange", 1},         {"only_onestore", 1}};
constexpr size_t LongestText = 2000, LongestKey = 64;
// A developer's mail may also carry these.
constexpr const char* DeveloperRewards[] = {EachEssence, "eselect"};

// An operator's mail keeps to the caps and names a pet of the table; a developer's may carry anything.
Value MailOf(const Call& call, bool isTrigger, bool isCapped) {
    const Value mail = Value::Object();
    for (const char* language : Languages) {
        const std::string text = call.Request[Format("contents_{0}", language)].Or("").AsText();
        Require(text.size() <= LongestText, JNetResult::UnknownError, "a mail text is too long");
        if (!text.empty()) mail.Set(Format("cont_{0}", language), text);
    }
    const int64_t expiry = call.Request.At("expired_at").AsInt64();
    Require(expiry > call.Now, JNetResult::UnknownError, "the mail has expired already");
    mail.Set("cat", isTrigger ? call.Request["created_at"].Or(0).AsInt64() : call.Now);
    mail.Set("lat", call.Request["login_at"].Or(0).AsInt64());
    mail.Set("exat", expiry);
    for (const Reward& reward : Rewards)
        if (const int64_t amount =
                call.Request.Has(reward.Key) ? call.Amount(reward.Key, isCapped ? reward.Most : INT32_MAX) : 0;
            amount > 0)
            mail.Set(reward.Key, amount);
    if (const int pet = mail["pet"].Or(0).AsInt(); isCapped && pet > 0)
        Require(bool(call.Tables["pet"].Find(RewardCodes::IdOf(pet))) && RewardCodes::DetailOf(pet) > 0,
                JNetResult::UnknownError, "no such pet");
    if (isTrigger) {
        // Every player who reads the mail keeps its key.
        const std::string key = call.Request.At("key").AsText();
        Require(key.size() <= LongestKey, JNetResult::UnknownError, "a mail's key is too long");
        mail.Set("key", key);
    }
    return mail;
}

} // namespace

SERVER_FUNCTION(zz_add_mail, Operator) {
    const bool isTrigger = call.Flag("is_trigger");
    const Value mail = MailOf(call, isTrigger, true);
    if (isTrigger) return Mailbox::SendToAll(call, mail);
    const std::vector<Value> uids = call.List("uids");
    Require(!uids.empty(), JNetResult::NoUser, "nobody to send to");
    for (const Value& uid : uids) {
        const std::optional<Account> account = call.FindPlayer(uid.AsText());
        Require(account.has_value(), JNetResult::NoUser, "no such account");
        Profile player(call, *account);
        Mailbox::Send(player, mail);
        player.SaveAndReply();
    }
    // The reply is the operator's, who has no use for the players' data.
    call.Reply = Value::Object();
}

// A mail to one account, as zz_add_mail makes it, with the rewards of other senders too.
SERVER_FUNCTION(add_mail, Operator) {
    Profile player(call, call.TargetAccount());
    const Value mail = MailOf(call, false, false);
    for (const char* key : DeveloperRewards)
        if (const int64_t amount = call.Request.Has(key) ? call.Amount(key) : 0; amount > 0) mail.Set(key, amount);
    Mailbox::Send(player, mail);
    player.SaveAndReply();
}

PLAYER_FUNCTION(read_mail) {
    Mailbox::Read(player, call.Request.At("mail_id").AsText(), call.Flag("is_trigger"));
}

} // namespace Server
