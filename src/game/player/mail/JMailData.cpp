/*
 * Reads the mails of a reply into the mailbox and answers for it. ApplyData finds each mail by id
 * or makes a new one, and ParseWith fills it through tables that lead from a reply's key to a
 * member. A new trigger mail must also pass IsOfferedToPlayer before it is added. New mails go to
 * the end of the list, so SortMails has to run after a merge for the newest to come first.
 */
#include "game/player/mail/JMailData.h"

#include "base/Log.h"
#include "base/data/OrderedMap.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/Inventory.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/profile/JUser.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/ShopIds.h"

#include <algorithm>
#include <stdexcept>

COMPONENT(JMailData, Component)

namespace {

using namespace CurrencyKeys;

// These keys also serve VerbatimTextField, which looks them up with the suffix cut off, so a new
// language needs one entry for both forms.
const OrderedMap<std::string, std::string MailData::*> TextKeys = {
    {"cont_ko", &MailData::contents_ko},       {"cont_ja", &MailData::contents_ja},
    {"cont_en", &MailData::contents_en},       {"cont_zh_cn", &MailData::contents_zh_cn},
    {"cont_zh_tw", &MailData::contents_zh_tw}, {"cont_vi", &MailData::contents_vi},
    {"cont_th", &MailData::contents_th},       {"cont_de", &MailData::contents_de},
    {"cont_fr", &MailData::contents_fr},       {"cont_es", &MailData::contents_es},
    {"cont_pt", &MailData::contents_pt},       {"cont_ru", &MailData::contents_ru},
    {"cont_tr", &MailData::contents_tr},
};

const OrderedMap<std::string, DateTime MailData::*> DateKeys = {
    {"cat", &MailData::created_at},
    {"lat", &MailData::login_at},
    {"exat", &MailData::expired_at},
};

// Besides choosing the field, a key's place in this table makes ParseWith set has_reward. A number
// that should not count as a reward belongs in OtherNumberKeys.
const OrderedMap<std::string, int MailData::*> RewardKeys = {
    {"gold", &MailData::gold},      {"cash", &MailData::cash},       {"ss", &MailData::ss},
    {"st", &MailData::st},          {HeadStone, &MailData::ms_1},    {ArmorStone, &MailData::ms_2},
    {WeaponStone, &MailData::ms_3}, {WingStone, &MailData::ms_4},    {RingStone, &MailData::ms_5},
    {"mps", &MailData::mps},        {"mts", &MailData::mts},         {RandomEssence, &MailData::mc_0},
    {HeadEssence, &MailData::mc_1}, {ArmorEssence, &MailData::mc_2}, {WeaponEssence, &MailData::mc_3},
    {WingEssence, &MailData::mc_4}, {RingEssence, &MailData::mc_5},  {EachEssence, &MailData::mc},
    {"el", &MailData::el},          {"ght", &MailData::ght},
};

const OrderedMap<std::string, int MailData::*> OtherNumberKeys = {
    {"pet", &MailData::pet},         {"eselect", &MailData::eselect},
    {"echange", &MailData::echange}, {"only_onestore", &MailData::only_onestore},
    {"read", &MailData::read},
};

// After a text key, this suffix marks a text that is shown as it stands.
constexpr std::string_view VerbatimSuffix = "_s";

// The text of a mail with a choice ticket is a key of the game's texts, a format for the name of the ticket's grade,
// as a bundle's name is. A text that the language has no translation of shows behind the mark of a missing one, as
// every other text does. A text that is no format at all is kept as it stands, and the other mails are still read.
std::string WithGradeName(const std::string& text, const Value& grade) {
    // Without a ticket there is no name to put in, and the text is not treated as a format.
    if (grade.IsNull()) return text;
    const std::string gradeName = Common::EquipmentInfo::GradeStr(grade.AsInt());
    try {
        return OrvikTrans::Str(text, gradeName);
    } catch (const std::runtime_error& error) {
        Log::Warning(Format("mail text is not a format: {0}", error.what()));
        return text;
    }
}

// "cont_en_s" is cut to "cont_en" and leads to contents_en. "gold_s" is cut to "gold", which is no
// text key, so the result is null and the caller tries its other tables.
std::string MailData::* VerbatimTextField(std::string_view key) {
    if (!key.ends_with(VerbatimSuffix)) return nullptr;
    key.remove_suffix(VerbatimSuffix.size());
    return TextKeys.GetOr(key);
}

std::string SubscriptionText(int daysLeft) {
    // The days left are turned into the day reached: if SubscriptionDays were 30, then 29 left
    // would show day 1.
    const std::string day = OrvikTrans::Str("{0}일차", ShopIds::SubscriptionDays - daysLeft);
    return OrvikTrans::Str("월정액 상품 보석") + Format("({0})", day);
}

bool IsOfferedToPlayer(const MailData& triggerMail, const Value& createdAt) {
    // A mail from before the account was made is not for this player, nor is one without a date.
    // The reply's raw number is compared, because the mail's own created_at has already been
    // converted to a DateTime.
    if (createdAt.IsNull() || createdAt.AsInt64() < JUser::Instance->CreatedAt) return false;
    if (triggerMail.only_onestore > 0 && !JConfig::Instance->IsOneStore) return false;
    // ReadTriggerMails tells read mails by their key, so one without a key could not be recognised
    // there.
    return !triggerMail.key.empty();
}

} // namespace

void JMailData::ApplyData(const Value& data, bool isTriggerMail) {
    for (const auto& [id, value] : data.Members()) {
        if (!value.IsObject()) Fail("mail \"{0}\" is not an object", id);
        const Shared<MailData> listed = Get(id);
        // A mail that is already listed is updated in place, so whoever holds it sees the new
        // values, and it is not added twice.
        const Shared<MailData> mail = listed ? listed : MakeShared<MailData>();
        mail->_id = id;
        ParseWith(*mail, value);
        if (isTriggerMail) {
            mail->is_tmail = 1;
            // This has to follow ParseWith, which fills in the key and may write "read" from the
            // reply; the player's own list of read mails then has the last word.
            if (Contains(JUser::Instance->ReadTriggerMails, mail->key)) mail->read = 1;
        }
        // The offer is judged only for a mail that is new to the list. A trigger mail that fails
        // is simply let go.
        if (!listed && (!isTriggerMail || IsOfferedToPlayer(*mail, value["cat"]))) Mails.push_back(mail);
    }
}

void JMailData::ParseWith(MailData& mail, const Value& data) {
    bool hasReward = false;
    for (const auto& [key, value] : data.Members()) {
        // The grade is taken from the reply and not from mail.eselect, which may not be filled
        // yet, as that depends on the order of the keys.
        if (const auto text = TextKeys.GetOr(key))
            mail.*text = WithGradeName(ToText(value), data["eselect"]);
        else if (const auto verbatim = VerbatimTextField(key))
            mail.*verbatim = ToText(value);
        else if (const auto date = DateKeys.GetOr(key))
            mail.*date = JServerTime::Instance->MilliSecondsToDateTime(value.AsInt64(), true, false);
        else if (const auto number = RewardKeys.GetOr(key, OtherNumberKeys.GetOr(key)))
            mail.*number = value.AsInt();
        else if (key == "key")
            mail.key = ToText(value);
        // The key alone counts, not its amount: "gold" with 0 sets the mark too.
        hasReward |= RewardKeys.contains(key);
    }
    // Worked out from this object's keys alone, while a field whose key is missing keeps its
    // earlier value.
    mail.has_reward = hasReward ? 1 : 0;
    // The mailbox falls back on the English text, so this reaches every language that has none of its own.
    if (data["is_sub"].Or(0).AsInt() > 0) mail.contents_en = SubscriptionText(data["subv"].Or(0).AsInt());
}

Shared<MailData> JMailData::Get(const std::string& id) const {
    return Inventory::WithId(Mails, id);
}

bool JMailData::HasNewMail() const {
    return FindIndex(Mails, [](const Shared<MailData>& mail) { return mail->read == 0; }) >= 0;
}

void JMailData::SortMails() {
    // The sort is stable, so mails of the same moment keep the order in which they were added.
    std::stable_sort(Mails.begin(), Mails.end(),
                     [](const auto& a, const auto& b) { return a->created_at > b->created_at; });
}
