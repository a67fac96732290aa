/*
 * Lets the player pick an item of level 1 or higher, shows the gold and stones its reset would
 * return, and runs the reset after a confirming popup. Picking goes through the base page, which
 * stores the item's id in SelectedTargetMainItemId and calls RefreshChangeSelectIcon; the preview,
 * the request and the reply handler all work from that id. The reply is applied first, and the
 * selection is cleared when the player confirms the done popup.
 */
#include "game/equipment/workshop/UI_PageEquipReset.h"

#include "base/data/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/workshop/RefundLines.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_PageEquipReset, UI_PageEquipment, OPTIONAL(TextMainTitle), TextDisassembleStone_Head,
          TextDisassembleStone_Armor, TextDisassembleStone_Weapon, TextDisassembleStone_Wing, TextDisassembleStone_Ring,
          TextDisassembleGold, ObjDisassembleStone_Head, ObjDisassembleStone_Weapon, ObjDisassembleStone_Armor,
          ObjDisassembleStone_Wing, ObjDisassembleStone_Ring, ObjDisassembleGold)

void UI_PageEquipReset::InitTransText() {
    if (TextMainTitle) TextMainTitle->SetText(OrvikTrans::Str("초기화"));
}

// Replaces the base wiring and must not call it as well: OnClick collects handlers, so one click
// would then run RunAction twice.
void UI_PageEquipReset::SetButtonsCallback() {
    if (ButtonClose)
        ButtonClose->OnClick.Add({this, [this] {
                                      if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
                                      // The test has to come before ClosePageInfo, which releases
                                      // a selected item and so empties the slot. Tested
                                      // afterwards, the first click would already remove the page.
                                      if (IsMainSlotEmpty()) Destroy(&Object());
                                      ClosePageInfo();
                                  }});
    if (ButtonRun)
        ButtonRun->OnClick.Add({this, [this] {
                                    if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
                                    RunAction();
                                }});
}

UI_PageEquipment::EquipList UI_PageEquipReset::GetTargetMainList() {
    EquipList items;
    // Level 0 items have no levels to refund. The list is a copy, so sorting it leaves the order
    // of Equipments alone.
    for (const Shared<EquipData>& item : JEquipmentData::Instance->Equipments)
        if (item->lv >= 1) items.push_back(item);
    JEquipmentData::InitEquipListSort(items, SortType());
    return items;
}

void UI_PageEquipReset::RefreshChangeSelectIcon(const Ref<UI_IconEquipment>&) {
    RefreshResetStone();
}

void UI_PageEquipReset::RefreshResetStone() {
    // Entry 0 is gold, and the item's part picks one stone entry, which must be 1 to 5. The other
    // entries stay 0; with no item found, all six do.
    std::array<int64_t, 6> amounts{};
    if (const Shared<EquipData> item = JEquipmentData::Instance->Find(SelectedTargetMainItemId)) {
        amounts[0] = Common::EquipmentInfo::InitGold(item->lv, item->grade);
        amounts[Workshop::StoneLine(Workshop::PosNum(item->eid))] =
            Common::EquipmentInfo::InitStone(item->lv, item->grade);
    }
    Workshop::ShowRefundOn(*this, amounts);
}

void UI_PageEquipReset::RunAction() {
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
    const Ref<JPopup> ask = JPopupMgr::Instance->MakePopup(
        "ask_reset", false, OrvikTrans::Str("초기화 하시겠습니까? (레벨업에 사용했던 재화는 모두 반환됩니다.)"));
    ask->AddListenerYesButton({this, [this] {
                                   Common::JNet::ItemReset(
                                       {SelectedTargetMainItemId},
                                       {this, [this](const Value& data) { ResetResult(data); }},
                                       [] { JEquipmentData::Instance->UpdatePresetBestLevelToParts(); });
                               }});
}

void UI_PageEquipReset::ResetResult(const Value& data) {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    JUser::Instance->ApplyData(data["user"]);
    JEventData::Instance->ApplyData(data["events"]);
    // The level is set here rather than read from the reply, and before ShowItemsDone, which
    // recomputes the stats.
    if (const Shared<EquipData> item = equipment.Find(SelectedTargetMainItemId)) item->lv = 0;
    ShowItemsDone(OrvikTrans::Str("초기화 완료!"), [this] {
        // Runs while the id still names the item, now at level 0; InitTargetOrg then clears the
        // id.
        RefreshResetStone();
        InitTargetOrg();
        InitTargetSrc();
        InitTargetEquipList();
    });
}
