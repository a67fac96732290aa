/*
 * Lists mythic items for awakening, prices the next step, asks for confirmation and merges the
 * server's reply into the player's equipment. RunAction hands over to CheckEnoughCurrencyAndRun;
 * the Yes button of its popup sends the request, and AwakenResult takes the reply. The steps share
 * the selected item's id and the source icons, which have to stay set until AwakenResult has read
 * them. That method also carries the worn state over, since the awakened item keeps its id.
 */
#include "game/equipment/workshop/UI_PageEquipAwaken.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/chat/JChat.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

#include <algorithm>

COMPONENT(UI_PageEquipAwaken, UI_PageEquipment)

namespace {

constexpr int MythicGrade = 7;

Shared<EquipData> Owned(const std::string& id) {
    return JEquipmentData::Instance->Find(id);
}

} // namespace

UI_PageEquipment::EquipList UI_PageEquipAwaken::GetTargetMainList() {
    return JEquipmentData::Instance->GetMythicMaterialList(0, SortType(), 0, "");
}

UI_PageEquipment::EquipList UI_PageEquipAwaken::GetTargetSubList(const Shared<EquipData>& tempData) {
    return JEquipmentData::Instance->GetMythicMaterialList(tempData->eid, SortType(), tempData->ac, tempData->_id);
}

UI_PageEquipment::CostList UI_PageEquipAwaken::GetNeedCurrencyList() {
    const Shared<EquipData> target = Owned(SelectedTargetMainItemId);
    // Without an owned target there is no price at all, which nullopt tells apart from an empty
    // list.
    if (!target) return std::nullopt;
    // The essence depends on the item's part, so its key is derived from the eid, while mythic
    // stones use one key for all parts. Both amounts follow the current `ac`, so they are those of
    // the next step only until the awakening is applied.
    const std::string essence = CurrencyKeys::Essence(Workshop::StoneKey(Workshop::PosNum(target->eid)));
    return std::vector<Common::EquipCurrency>{{"mts", Common::EquipmentInfo::AwakenMythicStone(target->ac)},
                                              {essence, Common::EquipmentInfo::AwakenEssence(target->ac)}};
}

void UI_PageEquipAwaken::SetTopbarObj(bool enable, int posNum) {
    UI_TopBar::SetMythicStoneObj(enable);
    UI_TopBar::SetEquipAwakenObj(enable, posNum, 2);
}

void UI_PageEquipAwaken::RunAction() {
    CheckEnoughCurrencyAndRun();
}

void UI_PageEquipAwaken::CheckEnoughCurrencyAndRun() {
    const Shared<EquipData> target = Owned(SelectedTargetMainItemId);
    if (!target || SrcId(0).empty()) return;
    const int part = Workshop::PosNum(target->eid);
    // These are the same amounts that GetNeedCurrencyList reports. The first check that fails ends
    // the action, so the confirmation appears only when both pass.
    if (!JPopupMgr::CheckMythicStone(Common::EquipmentInfo::AwakenMythicStone(target->ac))) return;
    if (!JPopupMgr::CheckEssencePopup(Common::EquipmentInfo::AwakenEssence(target->ac), part)) return;
    const Ref<JPopup_UpgradeResult> popup = MakeQuestionPopup(target->_id);
    popup->Init_AwakenInfo(target);
    popup->AddListenerYesButton({this,
                                 [this] {
                                     // The item is looked up again by id, because time passes
                                     // between opening the popup and pressing Yes. The clone is
                                     // taken before the request goes out, so `oldData` holds the
                                     // values from before the awakening.
                                     const Shared<EquipData> item = Owned(SelectedTargetMainItemId);
                                     if (!item) return;
                                     oldData = item->Clone();
                                     Common::JNet::ItemAwaken(item->_id, SrcId(0),
                                                              {this, [this](const Value& data) { AwakenResult(data); }},
                                                              {});
                                 }},
                                false);
}

void UI_PageEquipAwaken::AwakenResult(const Value& data) {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    // Counters are remembered before ApplyCommon, so that the result popup receives the values
    // from before the reply.
    const std::vector<int64_t> before = RememberCounters();
    Workshop::ApplyCommon(data);
    const std::string id = SelectedTargetMainItemId;
    // The worn ids are also read before the equipment changes: they decide `wasEquipped` and are
    // what RedressAfterChange gets further down.
    const std::vector<std::string> wornBefore = equipment.FindEquippedIdAll();
    const bool wasEquipped = std::find(wornBefore.begin(), wornBefore.end(), id) != wornBefore.end();
    equipment.AddNewEquipmentState(id);
    if (!wasEquipped && Equipment) Equipment->NewUpgradeResultIds.push_back(id);
    equipment.ApplyData(data["equipments"], true);
    // Equipping again comes after ApplyData, so it works with the awakened data.
    if (wasEquipped) equipment.Equip(id, CurHid);
    // The items used up leave the local data here, one for each filled source icon; empty entries
    // are skipped.
    if (SelectedSrcIcon)
        for (const Ref<UI_IconEquipment>& entry : *SelectedSrcIcon)
            if (entry) equipment.Remove(entry->_id);
    RedressAfterChange(wornBefore, std::nullopt, std::nullopt);
    if (SelectedTargetMainIcon) SelectedTargetMainIcon->Refresh();
    const Shared<EquipData> after = equipment.Find(id);
    if (!after) return;
    // `after` was looked up once the reply was applied, so the message carries the new count: eid
    // 1234 with `ac` 2 gives "/1234/2".
    if (after->grade == MythicGrade && JChat::Instance)
        JChat::Instance->SendSystemMessaging(SystemChatCode::awake, Format("/{0}/{1}", after->eid, after->ac));
    const Ref<JPopup_UpgradeResult> popup = MakeResultPopup(id, before);
    if (const Ref<UI_IconEquipment> icon = popup->Slot(0)->FindInChildren<UI_IconEquipment>();
        icon && icon->ObjEquipped)
        icon->ObjEquipped->SetActive(false);
    popup->Init(after, OrvikTrans::Str("각성 결과"), false);
    popup->AddListenerOkButton({this,
                                [this] {
                                    // The selection is dropped before the awaken tab is shown
                                    // again, so the page doesn't reopen on the finished item.
                                    DeselectTargetMainItem({});
                                    if (Equipment) Equipment->ShowEquipPage(UI_Equipment::TabType::awaken, "");
                                }},
                               false, false, false);
    equipment.HasUpdate = true;
    UI_TopBar::UpdateWithAniForced(BuyType::MythicStone);
    UI_TopBar::UpdateWithAniForced(BuyType::Essence);
    Lobby_EventViewHandler::RefreshInLobby();
}
