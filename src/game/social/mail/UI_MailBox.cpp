/*
 * Builds one row per mail and carries a claim from the touch to the shown reward. Click first puts
 * the energy and hot-time questions, Claim then picks between the item picker, the exchange page
 * and a direct request, and all three ways meet in ReadMail, whose reply arrives in OnRead. Steps
 * pass the mail's id along and look the mail up again in JMailData, because popups and the server
 * request leave time for the list to change.
 */
#include "game/social/mail/UI_MailBox.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/equipment/workshop/UI_PageEquipExchange.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconMail.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/popups/rewards/UI_PopupChoiceItem.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_MailBox, Component, ResMail, ResChoice, ResChange, OPTIONAL(ResIconEquipment), TextTransTitle, Contents,
          ButtonClose, ObjEmpty, TextEmpty)

namespace {

using namespace CurrencyKeys;

// Runs last in both branches of OnRead, when JUser has already taken in the reply.
void AnimateCounters() {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Energy})
        UI_TopBar::UpdateWithAniForced(type);
}

// What the mail itself says that it pays, not what changed.
void ListAmounts(UI_PopupRewardPanel& panel, const MailData& mail) {
    // clang-format off: a table, three to a row
    const std::pair<const char*, int> amounts[] = {
        {"cash", mail.cash},           {"gold", mail.gold},         {"st", mail.st},
        {"ss", mail.ss},               {ShownHeadStone, mail.ms_1}, {ShownArmorStone, mail.ms_2},
        {ShownWeaponStone, mail.ms_3}, {ShownWingStone, mail.ms_4}, {ShownRingStone, mail.ms_5},
        {"mps", mail.mps},             {EachEssence, mail.mc},             {HeadEssence, mail.mc_1},
        {ArmorEssence, mail.mc_2},     {WeaponEssence, mail.mc_3},  {WingEssence, mail.mc_4},
        {RingEssence, mail.mc_5},      {"mts", mail.mts},           {"el", mail.el},
    };
    // clang-format on
    for (const auto& [key, amount] : amounts)
        panel.AddResult_RewardItem(key, amount);
    // A pet of 0 means that the mail carries no piece; otherwise the number is passed on as the
    // pet's id.
    if (mail.pet > 0) panel.AddResult_PetPiece(mail.pet, false);
}

} // namespace

// The rows are made once, from the list as it stands now. A later claim refreshes only its own
// row.
void UI_MailBox::OnCreate() {
    UI_BackKey::Attach(*this, "ui_mailbox", ButtonClose);
    TextTransTitle->SetText(OrvikTrans::Str("우편함"));
    JMailData& mails = *JMailData::Instance;
    ObjEmpty->SetActive(mails.Mails.empty());
    if (mails.Mails.empty()) TextEmpty->SetText(OrvikTrans::Str("우편이 없습니다."));
    // Must come before the loop, since the rows are instantiated in list order.
    mails.SortMails();
    for (const Shared<MailData>& mail : mails.Mails) {
        const Ref<UI_IconMail> row = Instantiate(ResMail, Contents);
        row->_id = mail->_id;
        // Kept on the row because ReadMail reads the flag back from there, not from the mail.
        row->IsChoiceItem = mail->eselect > 0;
        // The callback captures a copy of the id rather than the mail, so Click has to find the
        // mail afresh.
        const std::string id = mail->_id;
        row->ButtonMail->OnClick.Add({this, [this, id, row] { Click(id, row); }});
    }
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
}

void UI_MailBox::OnShow() {
    Object().SetAsLastSibling();
}

// Asks at most one question. With st at 2 and ght at 1, only the energy check runs, because the
// hot time is tested in the else branch. When the energy check returns false the touch ends
// without a claim, while the hot-time check is also handed the claim as a callback.
void UI_MailBox::Click(const std::string& id, const Ref<UI_IconMail>& icon) {
    JSoundMgr::Instance()->PlayButtonClick();
    const Shared<MailData> mail = JMailData::Instance->Get(id);
    if (!mail) return;
    if (mail->st >= 1) {
        if (JPopupMgr::CheckAddEnergyPopup(mail->st, true)) Claim(id, icon);
    } else if (mail->ght >= 1) {
        const Action<> claim = {this, [this, id, icon] { Claim(id, icon); }};
        if (JPopupMgr::CheckGoldHotTimePopup(mail->ght, claim)) Claim(id, icon);
    } else {
        Claim(id, icon);
    }
}

// A ticket is spent through its own page, also when the mail carries wings or a hot time besides: the server pays
// everything that a mail holds at once, and a ticket needs its item.
void UI_MailBox::Claim(const std::string& id, const Ref<UI_IconMail>& icon) {
    const Shared<MailData> mail = JMailData::Instance->Get(id);
    if (!mail) return;
    // The choice wins when both fields are set. The field's value doubles as the grade: an eselect
    // of 5 opens the picker with a target grade of 5.
    if (mail->eselect > 0)
        ReadChoiceEquip(id, icon, mail->eselect);
    else if (mail->echange > 0)
        ReadChangeEquip(id, icon, mail->echange);
    else
        ReadMail(id, icon, {});
}

// Sends nothing yet. The mail stays unclaimed until the popup calls back with an item, which goes
// into the request.
void UI_MailBox::ReadChoiceEquip(const std::string& id, const Ref<UI_IconMail>& icon, int targetGrade) {
    const Ref<UI_PopupChoiceItem> choice = Instantiate(ResChoice, UI_RootFront::Root);
    choice->InitChoiceEquipment(targetGrade, -1,
                                {this, [this, id, icon](const Shared<EquipData>& item) { ReadMail(id, icon, item); }});
}

// Works like the choice, but the item that the page hands back is also the one that OnRead lists
// in the reward panel.
void UI_MailBox::ReadChangeEquip(const std::string& id, const Ref<UI_IconMail>& icon, int targetGrade) {
    const Ref<UI_PageEquipExchange> page = Instantiate(ResChange, UI_RootFront::Root);
    page->InitChangeEquip(targetGrade,
                          {this, [this, id, icon](const Shared<EquipData>& item) { ReadMail(id, icon, item); }});
}

void UI_MailBox::ReadMail(const std::string& id, const Ref<UI_IconMail>& icon, const Shared<EquipData>& equip) {
    // An empty row counts as no choice, so a caller claiming a choice mail has to pass its row.
    const bool isChoice = icon && icon->IsChoiceItem;
    Common::JNet::ReadMail(id, isChoice, equip,
                           {this, [this, id, icon, equip](const Value& reply) { OnRead(id, icon, equip, reply); }}, {});
}

void UI_MailBox::OnRead(const std::string& id, const Ref<UI_IconMail>& icon, const Shared<EquipData>& equip,
                        const Value& reply) {
    // Applied before the mail is looked up, so the player's new state is kept even if the mail has
    // left the list meanwhile.
    JUser::Instance->ApplyData(reply["user"]);
    PetData::Instance->ApplyData(reply["pets"]);
    const Shared<MailData> mail = JMailData::Instance->Get(id);
    if (!mail) return;
    // Set by hand, as nothing from the reply is applied to the mail data here.
    mail->read = 1;
    if (icon) icon->Refresh(false);
    if (mail->eselect > 0) {
        // The items have to be in the equipment data before the chest opens, for it receives only
        // their ids: the keys of the reply's object.
        JEquipmentData::Instance->ApplyData(reply["equipments"], true);
        if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
        const Ref<JPopup_GachaResult> chest = JPopup_GachaResult::Create(UI_RootFront::Root);
        chest->SetUseOkButton(true);
        chest->EquipmentIds = reply["equipments"].Keys();
        AnimateCounters();
        return;
    }
    const Ref<UI_PopupRewardPanel> panel =
        JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("메시지 확인을 완료하였습니다."));
    // An exchange lists just the received item and no amounts. Without an item the panel plays
    // with no entry added here.
    if (mail->echange >= 1) {
        if (equip) panel->AddResult_Equipment(equip->_id);
    } else {
        ListAmounts(*panel, *mail);
    }
    panel->PlayRewardPanel();
    AnimateCounters();
}

void UI_MailBox::Close() {
    JSoundMgr::Instance()->PlayButtonClick();
    // Worked out again on closing, since claims made in the box may have changed the answer. The
    // lobby may be absent.
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->ObjNewMail->SetActive(JMailData::Instance->HasNewMail());
    Destroy(Object());
}
