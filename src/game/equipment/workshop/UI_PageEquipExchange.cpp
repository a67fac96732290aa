/*
 * Exchanges an owned ring for another kind of ring while keeping its grade, level, awakening and
 * option rolls. InitChangeEquip stores the callback and reads the option tables, which must happen
 * before a ring is picked. RefreshChangeEqiups then builds one preview per slot, SelectChangeEquip
 * makes a preview the target, and RunAction sends the ring's id with that target. ResetResult
 * passes the ring to the callback and destroys the page.
 */
#include "game/equipment/workshop/UI_PageEquipExchange.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/JPopup_Exchange.h"

COMPONENT(UI_PageEquipExchange, UI_PageEquipment, OPTIONAL(TextMainTitle), OPTIONAL(TextSelectEquip), SelectChangeData,
          SelectEquipImage, OPTIONAL(ItemInfoSlot))

namespace {

// The ring eids form an unbroken range with both ends included, which the loops below rely on when
// they count upwards. MakePreview treats the shared option as if it were the ring's own `ops_1`.
constexpr int FirstRing = 49001, LastRing = 49005, RingPart = 4, SharedRingOption = 52581;

// The number before the first ';' of a cell.
int FirstOption(const std::string& cell) {
    // A cell "12;34" gives 12. Without a ';' the whole cell is parsed, because find then returns
    // npos and substr takes everything; text that isn't a number gives 0.
    return TryParseInt(cell.substr(0, cell.find(';'))).value_or(0);
}

int Lookup(const std::map<int, int>& map, int key) {
    // A missing key reads as 0 and is not inserted, as operator[] would do.
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

} // namespace

void UI_PageEquipExchange::InitChangeEquip(int, const Exchanged& callback) {
    MailCallback = callback;
    SetChangeOptions();
}

void UI_PageEquipExchange::SetChangeOptions() {
    // Both maps are rebuilt from scratch, so calling this again leaves no old entries.
    unique_ops1.clear();
    unique_ops3.clear();
    for (int eid = FirstRing; eid <= LastRing; ++eid) {
        unique_ops1[eid] = FirstOption(Tables::GetAsString("equipment", eid, "ops_1"));
        unique_ops3[eid] = FirstOption(Tables::GetAsString("equipment", eid, "ops_3"));
    }
}

void UI_PageEquipExchange::OnCreate() {
    UI_PageEquipment::OnCreate();
    // The back key fires the close button's own event, so both ways of leaving run the same
    // handler.
    UI_BackKey::Attach(*this, "ui_equip_exchange", {this, [this] {
                                                        if (ButtonClose) ButtonClose->OnClick();
                                                    }});
}

void UI_PageEquipExchange::OnShow() {
    UI_PageEquipment::OnShow();
}

void UI_PageEquipExchange::OnHide() {
    UI_PageEquipment::OnHide();
}

void UI_PageEquipExchange::InitTransText() {
    if (TextMainTitle) TextMainTitle->SetText(OrvikTrans::Str("변환"));
    if (TextSelectEquip) TextSelectEquip->SetText(OrvikTrans::Str("원하는 반지를 선택하세요."));
    EquipmentList->ChangeItemInfoButtonText(OrvikTrans::Str("선택"), OrvikTrans::Str("선택"));
}

void UI_PageEquipExchange::SetButtonsCallback() {
    if (ButtonClose)
        ButtonClose->OnClick.Add({this, [this] {
                                      Ui::ClickSound();
                                      Destroy(&Object());
                                  }});
    if (ButtonRun)
        ButtonRun->OnClick.Add({this, [this] {
                                    Ui::ClickSound();
                                    RunAction();
                                }});
}

void UI_PageEquipExchange::SetExtraOption() {
    InitTargetOrg();
    InitTargetSrc();
    InitTargetEquipList();
    // The run button stays off until SelectChangeEquip has set a target.
    SetRunInteractable(false);
    const std::string explain = OrvikTrans::Str("변환에 사용할 장비를 오른쪽에서 선택해 주세요.");
    if (TextTransExplain) TextTransExplain->SetText(explain);
    const std::string mainDesc =
        OrvikTrans::Str("반지를 원하는 다른 속성으로 변환할 수 있습니다. 반지의 등급, 각성, 강화는 유지됩니다.") + " " +
        OrvikTrans::Str("단, 변환하고자 하는 반지에 동일한 옵션이 없을 경우, 다른 옵션으로 대체됩니다.");
    InitLeftPage(mainDesc, OrvikTrans::Str("변환"), explain, nullptr, nullptr);
}

UI_PageEquipment::EquipList UI_PageEquipExchange::GetTargetMainList() {
    EquipList rings;
    // Only the part is tested. Worn rings are offered too, unlike on the disassembly page, and so
    // are rings of all grades.
    for (const Shared<EquipData>& item : JEquipmentData::Instance->Equipments)
        if (Workshop::PosNum(item->eid) == RingPart) rings.push_back(item);
    JEquipmentData::InitEquipListSortOwner(rings);
    return rings;
}

void UI_PageEquipExchange::RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) {
    RefreshChangeEqiups(icon);
}

Shared<EquipData> UI_PageEquipExchange::MakePreview(const EquipData& ring, int key, const std::map<int, int>& ops1,
                                                    const std::map<int, int>& ops3) {
    // Create can return null; that is passed on, and the callers test for it.
    const Shared<EquipData> preview = EquipData::Create(key, ring.grade, false);
    if (!preview) return preview;
    preview->grade = ring.grade;
    preview->lv = ring.lv;
    preview->mv = ring.mv;
    preview->ac = ring.ac;
    preview->owner = 0;
    preview->ops_m = ring.ops_m;
    // Whatever options Create put in are dropped, so the preview holds just the ones carried over
    // from the ring.
    preview->ops.clear();
    const int own1 = Lookup(ops1, ring.eid), own3 = Lookup(ops3, ring.eid);
    // Only the option ids that belong to the ring's kind are translated; the rolls stay. If the
    // old ring has 11 as `ops_1` and 13 as `ops_3`, and the new one has 31 and 33, then {11: 5,
    // 13: 7, 20: 2} becomes {31: 5, 33: 7, 20: 2}.
    for (const auto& [option, roll] : ring.ops) {
        int id = option;
        // This test comes first, so the shared option is always translated through `ops_1`, even
        // on a ring that has it as its `ops_3`.
        if (option == own1 || option == SharedRingOption)
            id = Lookup(ops1, key);
        else if (option == own3)
            id = Lookup(ops3, key);
        // Two options that would land on one id keep the first; the later one stays as it was.
        if (preview->ops.contains(id)) id = option;
        preview->ops[id] = roll;
    }
    return preview;
}

void UI_PageEquipExchange::RefreshChangeEqiups(const Ref<UI_IconEquipment>& selectedIcon) {
    const Shared<EquipData> ring =
        selectedIcon ? JEquipmentData::Instance->Find(selectedIcon->_id) : Shared<EquipData>();
    // Picking another ring, or none, withdraws the flag until a preview has been chosen again.
    EnoughCurrency = false;
    if (!ring) {
        for (const Ref<SceneObject>& mark : SelectEquipImage)
            mark->SetActive(false);
        for (const Ref<UI_IconEquipment>& icon : SelectChangeData)
            icon->Object().SetActive(false);
        SelectedTargetChangeItem = {};
        return;
    }
    SelectedOriginChangeItem = ring;
    // The slots take the ring eids in ascending order, leaving out the ring's own. For ring 49003,
    // four slots get 49001, 49002, 49004 and 49005. One step is enough to pass it, as each eid
    // comes up once.
    int key = FirstRing;
    for (const Ref<UI_IconEquipment>& icon : SelectChangeData) {
        icon->Object().SetActive(true);
        icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { SelectChangeEquip(clicked); }});
        if (key == ring->eid) ++key;
        const Shared<EquipData> preview = MakePreview(*ring, key, unique_ops1, unique_ops3);
        // A preview isn't an owned item, so the icon gets it as `VirtualData` with an empty id. If
        // it is null, the icon isn't drawn from it and SelectChangeEquip ignores clicks on it.
        icon->VirtualData = preview;
        icon->_id = "";
        icon->Eid = key;
        if (preview) {
            icon->SetCommons(preview);
            icon->RefreshImageByVirtual();
        }
        ++key;
    }
    for (const Ref<SceneObject>& mark : SelectEquipImage)
        mark->SetActive(false);
}

void UI_PageEquipExchange::SelectChangeEquip(const Ref<UI_IconEquipment>& selectedIcon) {
    if (!selectedIcon || !selectedIcon->VirtualData) return;
    // Mark i belongs to slot i, so only the clicked slot's mark is shown. The size test covers a
    // scene with more marks than slots.
    for (size_t i = 0; i < SelectEquipImage.size(); ++i)
        SelectEquipImage[i]->SetActive(i < SelectChangeData.size() && SelectChangeData[i] == selectedIcon);
    if (EquipmentList->ItemInfoRes && ItemInfoSlot) {
        // The panel is created on the first pick and reused for later ones, until SetTopbarObj
        // destroys it.
        if (!ItemInfo_right) ItemInfo_right = Instantiate(EquipmentList->ItemInfoRes, ItemInfoSlot);
        ItemInfo_right->Object().SetParent(ItemInfoSlot);
        ItemInfo_right->Object().SetActive(true);
        ItemInfo_right->InitItemInfo(Equipment, selectedIcon);
        ItemInfo_right->SetItemInfo(false, false);
        ItemInfo_right->ShowEmptyItemInfo();
        if (ItemInfo_right->ToggleLock) ItemInfo_right->ToggleLock->Object().SetActive(false);
    }
    // The target is the preview object itself, which RunAction later shows in the popup and sends
    // with the request.
    SelectedTargetChangeItem = selectedIcon->VirtualData;
    // No currency is checked here: for an exchange, a chosen target is all that the flag stands
    // for.
    EnoughCurrency = true;
    SetRunInteractable(true);
}

void UI_PageEquipExchange::SetTopbarObj(bool enable, int) {
    // This page uses the top bar hook only for cleaning up. When it is switched off, the info
    // panel is destroyed and its reference cleared, so the next pick creates a new one.
    if (enable || !ItemInfo_right) return;
    Destroy(&ItemInfo_right->Object());
    ItemInfo_right = {};
}

void UI_PageEquipExchange::RunAction() {
    Ui::ClickSound();
    if (!SelectedOriginChangeItem || !SelectedTargetChangeItem) return;
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_exchange", "equip_exchange",
                                                                   false, OrvikTrans::Str("변환하시겠습니까?"));
    if (!popup) return;
    popup->Object().SetParent(UI_RootFront::Root);
    if (const Ref<JPopup_Exchange> exchange = popup->GetComponent<JPopup_Exchange>())
        exchange->InitExchange(SelectedOriginChangeItem, SelectedTargetChangeItem);
    popup->AddListenerYesButton({this, [this] {
                                     // Both selections are tested again, because they are members
                                     // that can change between opening the popup and pressing Yes.
                                     if (!SelectedOriginChangeItem || !SelectedTargetChangeItem) return;
                                     Common::JNet::ItemExchange(
                                         SelectedOriginChangeItem->_id, SelectedTargetChangeItem,
                                         {this, [this](const Value& data) { ResetResult(data); }},
                                         [] { JEquipmentData::Instance->UpdatePresetBestLevelToParts(); });
                                 }});
}

void UI_PageEquipExchange::ResetResult(const Value& data) {
    JEquipmentData::Instance->ApplyData(data["equipments"], true);
    // The ring is looked up by its old id, so the callback gets the entry that ApplyData has just
    // updated.
    const std::string id = SelectedOriginChangeItem ? SelectedOriginChangeItem->_id : "";
    if (MailCallback) MailCallback(JEquipmentData::Instance->Find(id));
    // The page goes last, since the callback and the selected ring are its own members.
    Destroy(&Object());
}
