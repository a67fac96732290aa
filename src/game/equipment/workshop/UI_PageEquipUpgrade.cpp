/*
 * Runs a promotion from the picked items to the result popup, on top of the selection handling of
 * UI_PageEquipment. The overrides bend that handling by grade: at grade 6 an item takes one
 * material plus mythic stones and essences, at other grades two materials. RunAction checks
 * materials and currencies, asks in a popup, keeps a copy of the item in oldData and sends the
 * request. UpgradeResult then applies the reply, removes the materials, redresses the hero and
 * shows the old item against the new one.
 */
#include "game/equipment/workshop/UI_PageEquipUpgrade.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/chat/JChat.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/UI_Equipment_Auto_Upgrade.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_PageEquipUpgrade, UI_PageEquipment, OPTIONAL(ResAutoUpgrade), OPTIONAL(ButtonAutoUpgrade),
          OPTIONAL(TextTransAutoUpgrade))

namespace {

constexpr int AncientGrade = 6, MythicGrade = 7;

// Null when the id names no owned item; the callers test for that before using the result.
Shared<EquipData> Owned(const std::string& id) {
    return JEquipmentData::Instance->Find(id);
}

} // namespace

void UI_PageEquipUpgrade::SetButtonsCallback() {
    // The base connects the close and run buttons; without this call the run button would never
    // reach RunAction.
    UI_PageEquipment::SetButtonsCallback();
    if (ButtonAutoUpgrade)
        ButtonAutoUpgrade->OnClick.Add({this, [this] {
                                            if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
                                            if (!ResAutoUpgrade) return;
                                            const Ref<UI_Equipment_Auto_Upgrade> popup =
                                                Instantiate(ResAutoUpgrade, UI_Root::Root);
                                            // Handed over before the popup is activated, so that
                                            // it is already set when the popup opens.
                                            popup->Equipment = Equipment;
                                            popup->SetActivePopup(true);
                                        }});
}

void UI_PageEquipUpgrade::InitTransText() {
    if (TextTransAutoUpgrade) TextTransAutoUpgrade->SetText(OrvikTrans::Str("자동 승급"));
}

UI_PageEquipment::EquipList UI_PageEquipUpgrade::GetTargetMainList() {
    return JEquipmentData::Instance->GetEnableToUpgradeList(SortType(), 3, 0, true);
}

UI_PageEquipment::EquipList UI_PageEquipUpgrade::GetTargetSubList(const Shared<EquipData>&) {
    return JEquipmentData::Instance->GetEnableToUpgradeList(SortType(), 3, 0, true);
}

void UI_PageEquipUpgrade::RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) {
    // With no icon, as after a plain deselect, the second slot keeps its last state. The next pick
    // sets it either way: hidden for grade 6, shown for the rest.
    if (!icon || SlotItemSub.size() < 2) return;
    if (const Shared<EquipData> item = Owned(icon->_id)) SlotItemSub[1]->SetActive(item->grade != AncientGrade);
}

// Reads the selected id, so the base must store it before asking for the cost. For grades other
// than 6 it returns nullopt, which resets the cost display.
UI_PageEquipment::CostList UI_PageEquipUpgrade::GetNeedCurrencyList() {
    const Shared<EquipData> target = Owned(SelectedTargetMainItemId);
    if (!target || target->grade != AncientGrade) return std::nullopt;
    const std::string essence = CurrencyKeys::Essence(Workshop::StoneKey(Workshop::PosNum(target->eid)));
    return std::vector<Common::EquipCurrency>{{"mts", Common::EquipmentInfo::UpgradeMythicStone()},
                                              {essence, Common::EquipmentInfo::UpgradeEssence()}};
}

void UI_PageEquipUpgrade::SetTopbarObj(bool enable, int posNum) {
    if (enable) {
        const Shared<EquipData> target = Owned(SelectedTargetMainItemId);
        if (!target || target->grade < AncientGrade) {
            UI_TopBar::SetStoneObj(true, posNum);
        } else {
            UI_TopBar::SetMythicStoneObj(true);
            UI_TopBar::SetEquipAwakenObj(true, posNum, 2);
        }
        return;
    }
    // All three displays go off together, because the base has already cleared the selected id and
    // the grade can no longer tell which were on.
    UI_TopBar::SetMythicStoneObj(false);
    UI_TopBar::SetEquipAwakenObj(false, -1, 2);
    UI_TopBar::SetStoneObj(false, -1);
}

bool UI_PageEquipUpgrade::IsFullSlot() const {
    const Shared<EquipData> target = Owned(SelectedTargetMainItemId);
    // At grade 6 the second slot is hidden but still has an empty entry in SelectedSrcIcon. The
    // base test would wait for it forever, so one material counts as full here.
    if (target && target->grade == AncientGrade && !SrcId(0).empty()) return true;
    return UI_PageEquipment::IsFullSlot();
}

void UI_PageEquipUpgrade::RunAction() {
    RecvUpgradeRun();
}

// Tests the materials again, and also gold and ordinary stones, which GetNeedCurrencyList does not
// list and EnoughCurrency therefore does not cover. A check that returns false ends the run before
// the question popup is made.
void UI_PageEquipUpgrade::RecvUpgradeRun() {
    const Shared<EquipData> target = Owned(SelectedTargetMainItemId);
    if (!target || SrcId(0).empty()) return;
    const bool ancient = target->grade == AncientGrade;
    if (!ancient && SrcId(1).empty()) return;
    const int rarity = Workshop::Rare(target->eid);
    const int part = Workshop::PosNum(target->eid);
    if (!JPopupMgr::CheckGoldPopup(Common::EquipmentInfo::UpgradeGold(target->lv, rarity))) return;
    if (!JPopupMgr::CheckStonePopup(Common::EquipmentInfo::UpgradeStone(target->lv, target->grade), part)) return;
    if (ancient) {
        if (!JPopupMgr::CheckMythicStone(Common::EquipmentInfo::UpgradeMythicStone())) return;
        if (!JPopupMgr::CheckEssencePopup(Common::EquipmentInfo::UpgradeEssence(), part)) return;
    }
    const Ref<JPopup_UpgradeResult> popup = MakeQuestionPopup(target->_id);
    popup->Init_UpgradeInfo(target);
    popup->AddListenerYesButton({this,
                                 [this, popup, ancient] {
                                     // Looked up again because the answer comes later than the
                                     // checks above.
                                     const Shared<EquipData> item = Owned(SelectedTargetMainItemId);
                                     if (!item) return;
                                     // A clone, so that applying the reply to the owned item
                                     // cannot change the "before" side of the result popup.
                                     oldData = item->Clone();
                                     Common::JNet::ItemUpgrade(
                                         item->_id, SrcId(0), ancient ? "" : SrcId(1),
                                         popup ? popup->SelectedMythicOption : "",
                                         {this, [this](const Value& data) { UpgradeResult(data); }}, {});
                                 }},
                                false);
}

void UI_PageEquipUpgrade::UpgradeResult(const Value& data) {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    // Taken before ApplyCommon, since MakeResultPopup shows the difference to values read later.
    // With 1,000 gold before and 1,400 after, the popup gets 400.
    const std::vector<int64_t> before = RememberCounters();
    const int legendaryWeapons = JEventData::Instance->GetQuestValue("lwc", false);
    Workshop::ApplyCommon(data);
    OrvikUtils::IAReview::SetNeedToOpenReviewPopup(legendaryWeapons);
    const std::string id = SelectedTargetMainItemId;
    equipment.AddNewEquipmentState(id);
    if (Equipment) Equipment->NewUpgradeResultIds.push_back(id);
    equipment.ApplyDataForUpgrade(data["equipments"]);
    // Copied as strings because the redress below still needs the ids once the items are removed.
    // At grade 6 src2 is empty and is passed on as nullopt.
    const std::string src1 = SrcId(0), src2 = SrcId(1);
    if (!src1.empty()) equipment.Remove(src1);
    if (!src2.empty()) equipment.Remove(src2);
    RedressAfterChange(equipment.FindEquippedIdAll(), src1, src2.empty() ? std::nullopt : std::optional(src2));
    const Shared<EquipData> after = equipment.Find(id);
    if (!after) return;
    if (after->grade == MythicGrade && JChat::Instance)
        JChat::Instance->SendSystemMessaging(SystemChatCode::upgradell, Format("/{0}/{1}", after->eid, after->grade));
    const Ref<JPopup_UpgradeResult> popup = MakeResultPopup(id, before);
    popup->Init(oldData ? oldData : after, after);
    popup->AddListenerOkButton({this,
                                [this] {
                                    // With an equipment screen the selection is released here,
                                    // before ShowUpgradeAgain opens the tab; without one,
                                    // ShowUpgradeAgain clears the slots itself.
                                    if (Equipment) DeselectTargetMainItem({});
                                    ShowUpgradeAgain();
                                }},
                               false, false, false);
    // The grade is the one after promotion, so at most one of these three events is logged.
    if (after->grade == 3) Common::OrvikLogger::Event("g7pzcu", "EventMgearPromo", true);
    if (after->grade == 4) Common::OrvikLogger::Event("m2jyvo", "EventHgearPromo", true);
    if (after->grade == 5) Common::OrvikLogger::Event("t4wkhe", "EventLgearPromo", true);
    equipment.HasUpdate = true;
    // A mythic result has cost mythic stones and essences, so those two top bar amounts are
    // refreshed as well.
    if (equipment.IsMythic(id)) {
        UI_TopBar::UpdateWithAniForced(BuyType::MythicStone);
        UI_TopBar::UpdateWithAniForced(BuyType::Essence);
    }
    Lobby_EventViewHandler::RefreshInLobby();
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
}
