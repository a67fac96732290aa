/*
 * Collects a batch of unworn items, previews the gold and stones they give back, and has them
 * broken up after a confirmation. `ListTargetItemId` is the state that everything else follows:
 * the slots, the refund preview and the request are all built from it. Selecting adds an id and
 * deselecting erases one, and both then redraw through RefreshSelectIcon. DisassembleResult
 * empties the list before the page is reset, so the redraw starts from nothing.
 */
#include "game/equipment/workshop/UI_PageEquipDisassemble.h"

#include "base/data/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/workshop/RefundLines.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

COMPONENT(UI_PageEquipDisassemble, UI_PageEquipment, TextDisassembleStone_Head, TextDisassembleStone_Armor,
          TextDisassembleStone_Weapon, TextDisassembleStone_Wing, TextDisassembleStone_Ring, TextDisassembleGold,
          ObjDisassembleStone_Head, ObjDisassembleStone_Weapon, ObjDisassembleStone_Armor, ObjDisassembleStone_Wing,
          ObjDisassembleStone_Ring, ObjDisassembleGold, TargetItemIcon, MaxDisassembleNum)

namespace {

// The limit is inclusive: grade 4 is offered, grade 5 is not.
constexpr int HighestGrade = 4;

} // namespace

void UI_PageEquipDisassemble::InitTransText() {
    EquipmentList->ChangeItemInfoButtonText(OrvikTrans::Str("선택"), OrvikTrans::Str("선택"));
}

UI_PageEquipment::EquipList UI_PageEquipDisassemble::GetTargetMainList() {
    EquipList items;
    // An owner of 0 or below counts as unworn, so equipped items never reach the list.
    for (const Shared<EquipData>& item : JEquipmentData::Instance->Equipments)
        if (item->grade <= HighestGrade && item->owner <= 0) items.push_back(item);
    JEquipmentData::InitEquipListSort(items, SortType());
    return items;
}

void UI_PageEquipDisassemble::SelectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon) {
    // With the default maximum of 6, a seventh pick is ignored here.
    if (!selectedIcon || int(ListTargetItemId.size()) >= MaxDisassembleNum) return;
    // Each id is kept once, so an item is neither sent twice nor counted twice in the refund.
    if (std::find(ListTargetItemId.begin(), ListTargetItemId.end(), selectedIcon->_id) == ListTargetItemId.end())
        ListTargetItemId.push_back(selectedIcon->_id);
    RefreshSelectIcon();
    SetRunInteractable(!ListTargetItemId.empty());
    if (selectedIcon->ImageSelectedDisassemble) selectedIcon->ImageSelectedDisassemble->SetActive(true);
    // The list icon stops taking clicks once its item is in the batch; the item is taken out again
    // through its slot.
    if (selectedIcon->ButtonClick) selectedIcon->ButtonClick->Interactable = false;
}

void UI_PageEquipDisassemble::RefreshSelectIcon() {
    // Slot i shows the i-th id. With two ids and six slots, slots 0 and 1 are filled and 2 to 5
    // are hidden; when an id is erased, the later ones move forward by one slot.
    for (size_t i = 0; i < TargetItemIcon.size(); ++i) {
        const Ref<UI_IconEquipment>& icon = TargetItemIcon[i];
        if (i >= ListTargetItemId.size()) {
            icon->Object().SetActive(false);
            continue;
        }
        const Shared<EquipData> item = JEquipmentData::Instance->Find(ListTargetItemId[i]);
        if (!item) continue;
        icon->Object().SetActive(true);
        icon->_id = item->_id;
        // A click on a filled slot takes its item out. This relies on `_id` having been set just
        // above, since DeselectTargetMainItem erases by that id.
        icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { DeselectTargetMainItem(clicked); }});
        icon->SetCommons(item);
        SetItemRunButtonText(std::nullopt);
        RefreshDisassembleStone();
        if (IsButtonRunActiveChange) SetRunShown(true);
        // Once the batch is full, the list's icons are switched off; DeselectTargetMainItem
        // switches them on again.
        if (int(ListTargetItemId.size()) >= MaxDisassembleNum) _SetAllUpgradeIcons(false, 0, 0, -1, nullptr);
        SetTopbarObj(true, Workshop::PosNum(item->eid));
    }
}

void UI_PageEquipDisassemble::DeselectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon) {
    if (selectedIcon) std::erase(ListTargetItemId, selectedIcon->_id);
    // The ids still in the batch are passed as exceptions, so enabling the rest doesn't make them
    // selectable a second time. The erase has to come first, or the released item would be among
    // them.
    _SetAllUpgradeIcons(true, 0, 0, -1, &ListTargetItemId);
    RefreshSelectIcon();
    SetRunInteractable(!ListTargetItemId.empty());
    RefreshDisassembleStone();
    SetTopbarObj(false, -1);
}

void UI_PageEquipDisassemble::RefreshChangeSelectIcon(const Ref<UI_IconEquipment>&) {
    RefreshDisassembleStone();
}

void UI_PageEquipDisassemble::RefreshDisassembleStone() {
    // Index 0 sums the gold, and StoneLine picks the index for the part's stones, which must stay
    // within the six entries. Two items of one part add to the same entry.
    std::array<int64_t, 6> amounts{};
    for (const std::string& id : ListTargetItemId) {
        const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
        // An id that is no longer owned adds nothing to the preview.
        if (!item) continue;
        amounts[0] += Common::EquipmentInfo::DisassembleGold(item->lv, item->grade);
        amounts[Workshop::StoneLine(Workshop::PosNum(item->eid))] +=
            Common::EquipmentInfo::DisassembleStone(item->lv, item->grade);
    }
    Workshop::ShowRefundOn(*this, amounts);
}

void UI_PageEquipDisassemble::RunAction() {
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
    const Ref<JPopup> ask =
        JPopupMgr::Instance->MakePopup("ask_disassemble", false, OrvikTrans::Str("분해 하시겠습니까?"));
    ask->AddListenerYesButton({this, [this] {
                                   Common::JNet::ItemDisassemble(
                                       ListTargetItemId, {this, [this](const Value& data) { DisassembleResult(data); }},
                                       [] { JEquipmentData::Instance->UpdatePresetBestLevelToParts(); });
                               }});
}

void UI_PageEquipDisassemble::DisassembleResult(const Value& data) {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    JUser::Instance->ApplyData(data["user"]);
    for (const std::string& id : ListTargetItemId)
        if (equipment.Find(id)) equipment.Remove(id);
    // The list is emptied before the popup is shown, so the refreshes in its handler find no ids:
    // the preview falls to zero and all slots are hidden.
    ListTargetItemId = {};
    ShowItemsDone(OrvikTrans::Str("분해 완료!"), [this] {
        RefreshDisassembleStone();
        InitTargetOrg();
        InitTargetSrc();
        InitTargetEquipList();
        RefreshSelectIcon();
        SetRunInteractable(false);
    });
}
