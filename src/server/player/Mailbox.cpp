#include "server/player/Mailbox.h"

#include "base/text/Format.h"
#include "rules/RefillRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"
#include "server/player/Inventory.h"
#include "server/player/Wallet.h"
#include "server/storage/ServiceRecords.h"

namespace Server::Mailbox {
namespace {

using namespace CurrencyKeys;

constexpr int64_t OneHour = 3'600'000;
// What a mail may pay, under the names of the wallet. "mc" is each of the five essences.
constexpr const char* Amounts[] = {"cash",       "gold",        "ss",        "st",        HeadStone,   ArmorStone,
                                   WeaponStone,  WingStone,     RingStone,   "mps",       EachEssence, HeadEssence,
                                   ArmorEssence, WeaponEssence, WingEssence, RingEssence, "mts",       "el"};

bool IsLive(const Call& call, const Value& mail) {
    return mail["exat"].Or(0).AsInt64() > call.Now;
}

Value StoredTriggerMails(const Call& call) {
    return ServiceRecords::Load(call.Db, "tmails");
}

void StoreTriggerMails(const Call& call, const Value& mails) {
    ServiceRecords::Store(call.Db, "tmails", mails);
}

// A hot time that is running goes on for that much longer.
void ExtendGoldHotTime(Profile& player, int hours) {
    const int64_t from = std::max(player.Get64("ght"), player.Call.Now);
    player.User.Set("ght", from + hours * OneHour);
}

void Pay(Profile& player, const Value& mail) {
    Call& call = player.Call;
    for (const char* key : Amounts)
        if (const int64_t amount = mail[key].Or(0).AsInt64(); amount > 0) {
            // Wings beyond the stack are not given: the game asks the player to make room first.
            if (std::string_view(key) == "st")
                Require(player.Get("st") + amount <= RefillRules::MaxStaminaStack, JNetResult::SyncError,
                        "the wings would pass their stack");
            Wallet::Grant(player, key, amount);
        }
    if (const int hours = mail["ght"].Or(0).AsInt(); hours > 0) ExtendGoldHotTime(player, hours);
    if (const int pet = mail["pet"].Or(0).AsInt(); pet > 0)
        Inventory::AddPetPieces(player, RewardCodes::IdOf(pet), RewardCodes::DetailOf(pet));
    if (const int grade = mail["eselect"].Or(0).AsInt(); grade > 0) {
        // Of the player's choice only the kind is taken: the ticket fixes the grade, and the rolls are drawn here.
        const int eid = call.Request.At("added_equipment").At("eid").AsInt();
        Inventory::AddItem(player, Inventory::RollItem(player, eid, grade));
    }
}

} // namespace

Value Mails(Profile& player) {
    const Value mails = player.Section("mails");
    for (const std::string& id : mails.Keys())
        if (!IsLive(player.Call, mails[id])) mails.Remove(id);
    return mails;
}

Value TriggerMails(const Call& call) {
    const Value live = Value::Object();
    for (const auto& [id, mail] : StoredTriggerMails(call).Members())
        if (IsLive(call, mail)) live.Set(id, mail);
    return live;
}

void Send(Profile& player, const Value& mail) {
    const Value mails = player.Section("mails");
    std::string id = Format("{0}", player.Call.Now);
    for (int n = 1; mails.Has(id); ++n)
        id = Format("{0}_{1}", player.Call.Now, n);
    mails.Set(id, mail.Clone().Set("read", 0));
}

void SendToAll(const Call& call, const Value& mail) {
    const std::string key = mail["key"].Or("").AsText();
    Require(!key.empty(), JNetResult::UnknownError, "a mail to everybody needs a key");
    const Value mails = TriggerMails(call);
    Require(!mails.Has("t_" + key), JNetResult::AlreadyDone, "that key was used");
    mails.Set("t_" + key, mail);
    StoreTriggerMails(call, mails);
}

void Read(Profile& player, const std::string& id, bool isTrigger) {
    Value mail;
    if (isTrigger) {
        mail = TriggerMails(player.Call)[id];
        Require(mail.IsObject(), JNetResult::NoItem, "no such mail");
        // A trigger mail is for the accounts made before its day, as the game offers it; the game knows the making
        // to the second.
        Require(mail["cat"].Or(0).AsInt64() >= player.Owner.CreatedAt / 1000 * 1000, JNetResult::NoItem,
                "not for this account");
        const Value read = ChildList(player.User, "rtmails");
        Require(!Holds(read, mail["key"]), JNetResult::AlreadyDone);
        Pay(player, mail);
        read.Push(mail["key"]);
    } else {
        mail = player.Section("mails")[id];
        Require(mail.IsObject() && IsLive(player.Call, mail), JNetResult::NoItem, "no such mail");
        Require(mail["read"].Or(0).AsInt() == 0, JNetResult::AlreadyDone);
        Pay(player, mail);
        mail.Set("read", 1);
    }
}

} // namespace Server::Mailbox
