/*
 * Draws a mail row from a MailData record. OnStart asks for a forced refresh, which looks the mail
 * up by _id in JMailData and hands it to the other overload. That one sets the read state first
 * and, when forced, goes on to the text, the expiry and the rewards. ShowRewards then empties the
 * row's slots and fills them again in a fixed order.
 */
#include "game/ui/icons/UI_IconMail.h"

#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/mail/JMailData.h"

COMPONENT(UI_IconMail, RewardRow, TextExpiredAt, ButtonMail, CanvasGroup, SpriteSkillStone, SpriteEnergy,
          SpriteMagicPowerStone, SpriteGoldHotTime, SpriteNormalButton, SpriteReadButton, SpriteChoiceEquipList,
          SpriteChangeEquipList)

namespace {

constexpr float ReadOpacity = 0.6f;

// English has no entry because ContentsIn falls back to it; a further language needs its code and
// its MailData field here.
constexpr std::pair<std::string_view, std::string MailData::*> Translations[] = {
    {"ko", &MailData::contents_ko},       {"ja", &MailData::contents_ja}, {"zh_cn", &MailData::contents_zh_cn},
    {"zh_tw", &MailData::contents_zh_tw}, {"vi", &MailData::contents_vi}, {"th", &MailData::contents_th},
    {"de", &MailData::contents_de},       {"fr", &MailData::contents_fr}, {"es", &MailData::contents_es},
    {"pt", &MailData::contents_pt},       {"ru", &MailData::contents_ru}, {"tr", &MailData::contents_tr},
};

// The result refers into `mail`, so it must not outlive it. An empty translation counts as missing
// and gives the English text.
const std::string& ContentsIn(const MailData& mail, std::string_view language) {
    for (const auto& [code, text] : Translations)
        if (code == language && !(mail.*text).empty()) return mail.*text;
    return mail.contents_en;
}

// The largest unit that is not zero wins: 26 hours left reads as 1 day, 59 minutes as 59. Below a
// minute, or once the time has passed, it stays at 1 minute.
std::string ExpiryText(TimeSpan left) {
    if (left.Days() >= 1) return OrvikTrans::Str("{0}일 후 만료", left.Days());
    if (left.Hours() >= 1) return OrvikTrans::Str("{0}시간 후 만료", left.Hours());
    return OrvikTrans::Str("{0}분 후 만료", std::max(left.Minutes(), 1));
}

} // namespace

void UI_IconMail::Refresh(bool forced) {
    if (JMailData::Instance) Refresh(JMailData::Instance->Get(_id), forced);
}

void UI_IconMail::Refresh(const Shared<MailData>& data, bool forced, const std::string& lang) {
    if (!data) return;
    const bool isRead = data->read != 0;
    CanvasGroup->Alpha = isRead ? ReadOpacity : 1;
    ButtonMail->Interactable = !isRead;
    TextTransTake->SetText(isRead ? OrvikTrans::Str("완료") : OrvikTrans::Str("수령"));
    ImageFakeButton->SetSprite(isRead ? SpriteReadButton : SpriteNormalButton);
    // A change of the read state stops here, which leaves the text and the filled slots as they
    // are.
    if (!forced) return;

    TextTitle->SetText(ContentsIn(*data, lang.empty() ? OrvikTrans::Language : lang));
    TextExpiredAt->SetText(ExpiryText(data->expired_at - Clock::Now()));
    ShowRewards(*data);
}

void UI_IconMail::ShowRewards(const MailData& mail) {
    const auto add = [&](std::initializer_list<std::pair<int, Sprite>> rewards) {
        for (const auto& [count, picture] : rewards)
            if (count > 0) AddReward(picture, count);
    };
    // `kind` counts from 1, so 2 takes pictures[1]. A kind past the list still adds a reward of 1,
    // with an empty sprite.
    const auto addTicket = [&](int kind, const std::vector<Sprite>& pictures) {
        if (kind > 0) AddReward(kind <= std::ssize(pictures) ? pictures[kind - 1] : Sprite(), 1);
    };
    ClearSlots();
    add({{mail.cash, SpriteCash},
         {mail.gold, SpriteGold},
         {mail.ss, SpriteSkillStone},
         {mail.st, SpriteEnergy},
         {mail.ms_1, SpriteMagicStone_1},
         {mail.ms_2, SpriteMagicStone_2},
         {mail.ms_3, SpriteMagicStone_3},
         {mail.ms_4, SpriteMagicStone_4},
         {mail.ms_5, SpriteMagicStone_5},
         {mail.mps, SpriteMagicPowerStone},
         {mail.ght, SpriteGoldHotTime}});
    // Rewards are added in the order of these calls, so the list is split in two to put the pet
    // between its halves.
    if (mail.pet > 0) AddPet(mail.pet);
    add({{mail.mts, SpriteMythstone},
         {mail.mc_0, SpriteMythstone_random},
         {mail.mc_1, SpriteMythstone_helmet},
         {mail.mc_2, SpriteMythstone_armor},
         {mail.mc_3, SpriteMythstone_wepon},
         {mail.mc_4, SpriteMythstone_wing},
         {mail.mc_5, SpriteMythstone_ring},
         {mail.mc, SpriteMythstone_all},
         {mail.el, SpriteElixir}});
    addTicket(mail.eselect, SpriteChoiceEquipList);
    addTicket(mail.echange, SpriteChangeEquipList);
}
