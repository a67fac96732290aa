/*
 * Shared base of the workshop pages: it holds one main item and its material slots, prices the
 * action and shows the result. A clicked list icon enters through AddSlotEquipItem, which fills
 * the main slot first and the sub slots after it. SelectedTargetMainIcon and SelectedSrcIcon
 * record what is picked and EnoughCurrency whether it can be paid; CheckFullSlot joins them to
 * enable the run button. RunAction sends the request, and the reply handler updates the owned
 * items and offers the next round. Derived pages change single steps by overriding the virtual
 * methods.
 */
#include "game/equipment/workshop/UI_PageEquipment.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"

// EquipmentList is required: apart from SortType, the methods use it without a null test.
// SlotItemSub may be empty, which makes a page that takes no materials.
COMPONENT(UI_PageEquipment, Component, OPTIONAL(Equipment), EquipmentList, IconRes, OPTIONAL(ResUpgradePopup),
          OPTIONAL(ButtonClose), OPTIONAL(ButtonRun), OPTIONAL(TextTransButtonRun), IsMainAndSubSame,
          IsButtonRunActiveChange, OPTIONAL(SlotItemMain), SlotItemSub, TextRunCurrency, ImageCurrency,
          OPTIONAL(ObjCurrencyGroup), OPTIONAL(ObjSample), OPTIONAL(ObjSlot), OPTIONAL(TextTransMainDesc),
          OPTIONAL(TextTransExplain), TextTransResourceDescs, TextTransSampleDescs)

namespace {

// Marks a list icon as taken or frees it. A taken icon cannot be clicked, so the same item cannot
// be put into a second slot.
void Cover(const Ref<UI_IconEquipment>& icon, bool taken) {
    if (!icon) return;
    if (icon->ImageSelectedDisassemble) icon->ImageSelectedDisassemble->SetActive(taken);
    if (icon->ButtonClick) icon->ButtonClick->Interactable = !taken;
}

} // namespace

void UI_PageEquipment::OnStart() {
    CurHid = 1001;
    InitTransText();
    SetButtonsCallback();
    // Puts the cost texts at 0 and EnoughCurrency at true before a first item can be picked, on
    // pages that have a run button and cost texts.
    SetItemRunButtonText(std::nullopt);
    SetExtraOption();
    // The button then stays hidden until SelectTargetMainItem shows it.
    if (IsButtonRunActiveChange) SetRunShown(false);
}

void UI_PageEquipment::SetRunInteractable(bool on) {
    if (ButtonRun) ButtonRun->Interactable = on;
}

void UI_PageEquipment::SetRunShown(bool on) {
    if (ButtonRun) ButtonRun->Object().SetActive(on);
}

// Adds handlers rather than replacing them, so it must run once per page. The lambdas call through
// this, so a derived page's own RunAction is the one that runs.
void UI_PageEquipment::SetButtonsCallback() {
    if (ButtonClose)
        ButtonClose->OnClick.Add({this, [this] {
                                      Ui::ClickSound();
                                      ClosePageInfo();
                                  }});
    if (ButtonRun)
        ButtonRun->OnClick.Add({this, [this] {
                                    Ui::ClickSound();
                                    RunAction();
                                }});
}

UI_PageEquipment::EquipList UI_PageEquipment::GetTargetMainList() {
    return JEquipmentData::Instance->GetMythicMaterialList(0, SortType(), 0, "");
}

// Dereferences tempData unchecked, so it needs a main item.
UI_PageEquipment::EquipList UI_PageEquipment::GetTargetSubList(const Shared<EquipData>& tempData) {
    return JEquipmentData::Instance->GetMythicMaterialList(tempData->eid, SortType(), tempData->ac, tempData->_id);
}

void UI_PageEquipment::SetTopbarObj(bool enable, int posNum) {
    UI_TopBar::SetStoneObj(enable, posNum);
}

int UI_PageEquipment::SortType() const {
    return EquipmentList ? EquipmentList->SortValue() : 0;
}

// Empty when there is no slot list yet, when i is past its end or when the slot is free. Callers
// can therefore ask for slot 1 on a page that has a single slot.
std::string UI_PageEquipment::SrcId(size_t i) const {
    if (!SelectedSrcIcon || i >= SelectedSrcIcon->size() || !(*SelectedSrcIcon)[i]) return {};
    return (*SelectedSrcIcon)[i]->_id;
}

// Resetting the reference is what makes IsMainSlotEmpty true. The id goes with it, so hooks called
// afterwards no longer see the old item.
void UI_PageEquipment::InitTargetOrg() {
    if (SelectedTargetMainIcon) Destroy(&SelectedTargetMainIcon->Object());
    SelectedTargetMainIcon = {};
    SelectedTargetMainItemId.clear();
    SetRunInteractable(false);
    if (ObjSample) ObjSample->SetActive(true);
    if (ObjSlot) ObjSlot->SetActive(false);
}

// Destroys the copies shown in the slots, not the icons in the list, and leaves one empty entry
// per sub slot. Two slots give two empty entries, so IsFullSlot is false; no slots give an empty
// vector, for which IsFullSlot is true.
void UI_PageEquipment::InitTargetSrc() {
    for (const Ref<SceneObject>& slot : SlotItemSub)
        if (slot) DestroyChildren(slot);
    SelectedSrcIcon = std::vector<Ref<UI_IconEquipment>>(SlotItemSub.size());
}

void UI_PageEquipment::InitTargetEquipList() {
    EquipmentList->InitTargetEquipList();
}

void UI_PageEquipment::InitSubTargetEquipList() {
    EquipmentList->InitSubTargetEquipList();
}

// A null descs or samples leaves those texts as they are. Where the counts differ, the shorter one
// rules: of three strings for two texts, the third is dropped.
void UI_PageEquipment::InitLeftPage(const std::string& mainDesc, const std::string& buttonText,
                                    const std::string& explain, const std::vector<std::string>* descs,
                                    const std::vector<std::string>* samples) {
    if (TextTransMainDesc) TextTransMainDesc->SetText(mainDesc);
    if (TextTransButtonRun) TextTransButtonRun->SetText(buttonText);
    if (TextTransExplain) TextTransExplain->SetText(explain);
    if (descs)
        for (size_t i = 0; i < descs->size() && i < TextTransResourceDescs.size(); ++i)
            TextTransResourceDescs[i]->SetText((*descs)[i]);
    if (samples)
        for (size_t i = 0; i < samples->size() && i < TextTransSampleDescs.size(); ++i)
            TextTransSampleDescs[i]->SetText((*samples)[i]);
    RefreshChangeSelectIcon({});
}

// Closes in two steps: with a main item selected, the first call only releases it, and the next
// one returns to the inventory.
void UI_PageEquipment::ClosePageInfo() {
    if (!IsMainSlotEmpty()) {
        DeselectTargetMainItem({});
        return;
    }
    if (!Equipment) return;
    Equipment->SetInvenContents();
    Equipment->ShowInventory(false);
    if (Equipment->TextTransMenuName) Equipment->TextTransMenuName->SetText(OrvikTrans::Str("장비"));
}

void UI_PageEquipment::AddSlotEquipItem(const Ref<UI_IconEquipment>& selectedIcon) {
    if (IsMainSlotEmpty())
        SelectTargetMainItem(selectedIcon);
    else
        SelectTargetSubItem(selectedIcon);
}

bool UI_PageEquipment::IsMainSlotEmpty() const {
    return !SelectedTargetMainIcon;
}

void UI_PageEquipment::_SetAllUpgradeIcons(bool enable, int exceptEid, int exceptGrade, int exceptPosNum,
                                           const std::vector<std::string>* noChangeIds) {
    EquipmentList->_SetAllUpgradeIcons(enable, exceptEid, exceptGrade, exceptPosNum, noChangeIds);
}

// Needs a non-null item, whose eid and grade go to the list. The callers here look the item up and
// test it first.
void UI_PageEquipment::_SetAllUpgradeIconsForEquipData(bool enable, const Shared<EquipData>& data,
                                                       const std::vector<std::string>* noChangeIds) {
    EquipmentList->_SetAllUpgradeIcons(false, data->eid, data->grade, -1, noChangeIds);
}

bool UI_PageEquipment::IsFullSlot() const {
    if (!SelectedSrcIcon) return false;
    for (const Ref<UI_IconEquipment>& icon : *SelectedSrcIcon)
        if (!icon) return false;
    return true;
}

// Puts a copy of the clicked icon into the main slot, blocks the original in the list, then prices
// the action and prepares the material choice. An icon whose item is no longer owned is ignored.
void UI_PageEquipment::SelectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon) {
    if (!selectedIcon) return;
    const Shared<EquipData> item = JEquipmentData::Instance->Find(selectedIcon->_id);
    if (!item) return;
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, item->_id, SlotItemMain);
    icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { DeselectTargetMainItem(clicked); }});
    SelectedTargetMainIcon = icon;
    // Must be stored before GetNeedCurrencyList, RefreshChangeSelectIcon and SetTopbarObj below,
    // as overrides of these read the id to find the item.
    SelectedTargetMainItemId = item->_id;
    _SetAllUpgradeIconsForEquipData(false, item, nullptr);
    Cover(selectedIcon, true);
    if (ObjSample) ObjSample->SetActive(false);
    if (ObjSlot) ObjSlot->SetActive(true);
    // Has to precede the branches below, which enable the run button from the EnoughCurrency value
    // set here.
    SetItemRunButtonText(GetNeedCurrencyList());
    RefreshChangeSelectIcon(icon);
    if (IsButtonRunActiveChange) SetRunShown(true);
    // Pages with separate material items refill the list. On a shared list without sub slots the
    // main item is all that is needed, so the list is locked and the run button follows
    // EnoughCurrency. Once InitTargetSrc has run on such a page, CheckFullSlot gives the same
    // result, as zero slots count as full.
    if (!IsMainAndSubSame) {
        InitSubTargetEquipList();
    } else if (!SelectedSrcIcon && SlotItemSub.empty()) {
        _SetAllUpgradeIcons(false, 0, 0, -1, nullptr);
        SetRunInteractable(EnoughCurrency);
    } else {
        CheckFullSlot();
    }
    SetTopbarObj(true, Workshop::PosNum(item->eid));
}

// Fills the first free sub slot: with slot 0 taken and slot 1 free, i = 0 is skipped and i = 1
// gets the item. With no free slot nothing is added.
void UI_PageEquipment::SelectTargetSubItem(const Ref<UI_IconEquipment>& selectedIcon) {
    if (!SelectedSrcIcon) InitTargetSrc();
    for (size_t i = 0; i < SelectedSrcIcon->size(); ++i) {
        if ((*SelectedSrcIcon)[i]) continue;
        if (!selectedIcon || !SlotItemSub[i]) break;
        (*SelectedSrcIcon)[i] = selectedIcon;
        // The slot shows a new copy, while SelectedSrcIcon keeps the list's own icon, so that a
        // later deselect can uncover it.
        const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, selectedIcon->_id, SlotItemSub[i]);
        icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { DeselectTargetSubItem(clicked); }});
        Cover(selectedIcon, true);
        break;
    }
    CheckFullSlot();
}

// Does nothing until both the main item and the materials are in place. Then the list is locked
// against further picks, and the run button is enabled if the cost can be paid.
void UI_PageEquipment::CheckFullSlot() {
    if (!IsFullSlot() || IsMainSlotEmpty()) return;
    _SetAllUpgradeIcons(false, 0, 0, -1, nullptr);
    SetRunInteractable(EnoughCurrency);
}

// Releases the main item and all materials together, since the materials were chosen for that
// item. The slots are emptied before the hooks run, so overrides see a page without a selection.
void UI_PageEquipment::DeselectTargetMainItem(const Ref<UI_IconEquipment>& selectedIcon) {
    InitTargetOrg();
    InitTargetSrc();
    SetRunInteractable(false);
    if (IsButtonRunActiveChange) SetRunShown(false);
    _SetAllUpgradeIcons(true, 0, 0, -1, nullptr);
    // Also raises EnoughCurrency again, so that a cost the last item could not meet does not block
    // the next one.
    SetItemRunButtonText(std::nullopt);
    RefreshChangeSelectIcon(selectedIcon);
    if (!IsMainAndSubSame) InitTargetEquipList();
    SetTopbarObj(false, -1);
}

void UI_PageEquipment::DeselectTargetSubItem(const Ref<UI_IconEquipment>& selectedIcon) {
    if (!selectedIcon) return;
    const std::string id = selectedIcon->_id;
    if (const Shared<EquipData> released = JEquipmentData::Instance->Find(id); released && SelectedSrcIcon) {
        // The clicked icon is the slot's copy, so the list icon is found by item id, uncovered,
        // and its entry freed for the next pick.
        for (Ref<UI_IconEquipment>& entry : *SelectedSrcIcon) {
            if (!entry || entry->_id != id) continue;
            Cover(entry, false);
            entry = {};
            break;
        }
        // The items still in use are exempt from the list update. With main item A and materials B
        // and C, releasing C passes A and B, so their icons stay covered.
        std::vector<std::string> noChangeIds = {SelectedTargetMainItemId};
        for (const Ref<UI_IconEquipment>& entry : *SelectedSrcIcon)
            if (entry) noChangeIds.push_back(entry->_id);
        _SetAllUpgradeIconsForEquipData(false, released, &noChangeIds);
    }
    // A slot has just become free, so the action cannot run until CheckFullSlot finds the slots
    // full again.
    SetRunInteractable(false);
    Destroy(&selectedIcon->Object());
}

// Shows the costs, or resets the display for nullopt. Without a run button or cost texts it
// returns at once and leaves EnoughCurrency untouched.
void UI_PageEquipment::SetItemRunButtonText(const CostList& currency) {
    if (!ButtonRun || TextRunCurrency.empty()) return;
    if (currency) {
        for (size_t i = 0; i < TextRunCurrency.size() && i < currency->size(); ++i) {
            const Common::EquipCurrency& cost = (*currency)[i];
            TextRunCurrency[i]->SetText(ToText(int64_t{cost.CurrencyValue}, "N0"));
            const bool enough = JUser::Instance->IsEnoughCurrency(cost.CurrencyType, cost.CurrencyValue);
            TextRunCurrency[i]->Color = enough ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
            TextRunCurrency[i]->KeepsColor = !enough;
            // The loop only ever lowers the flag, so one missing currency is enough: if the first
            // of two costs cannot be paid and the second can, it stays false. The nullopt path
            // raises it again.
            if (!enough) EnoughCurrency = false;
            if (i < ImageCurrency.size() && ImageCurrency[i])
                ImageCurrency[i]->SetSprite(JPreloader::Instance->GetCurrencyImage(cost.CurrencyType));
        }
        if (ObjCurrencyGroup) ObjCurrencyGroup->SetActive(true);
        return;
    }
    for (const Ref<Text>& text : TextRunCurrency) {
        text->SetText("0");
        text->Color = Color{1, 1, 1, 1};
    }
    EnoughCurrency = true;
    if (ObjCurrencyGroup) ObjCurrencyGroup->SetActive(false);
}

// The default action awakens the main item with the material in slot 0. Pages with another action
// override this.
void UI_PageEquipment::RunAction() {
    Common::JNet::ItemAwaken(SelectedTargetMainItemId, SrcId(0),
                             {this, [this](const Value& data) { JNetCallResult(data); }}, {});
}

std::vector<int64_t> UI_PageEquipment::RememberCounters() {
    return Workshop::Counters();
}

Ref<JPopup_UpgradeResult> UI_PageEquipment::MakeQuestionPopup(const std::string& id) {
    const Ref<JPopup_UpgradeResult> popup = Instantiate(ResUpgradePopup, UI_Root::Root);
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, id, popup->Slot(0));
    // The second slot object moves under the new icon, which is then put first among its siblings.
    // MakeResultPopup builds its icon the same way.
    if (const Ref<SceneObject> second = popup->Slot(1)) second->SetParent(&icon->Object());
    icon->Object().SetAsFirstSibling();
    return popup;
}

// Without an equipment screen there is no tab to reopen, so the page empties its slots and
// rebuilds the list itself.
void UI_PageEquipment::ShowUpgradeAgain() {
    if (Equipment) {
        Equipment->ShowEquipPage(UI_Equipment::TabType::upgrade, "");
        return;
    }
    InitTargetOrg();
    InitTargetSrc();
    InitTargetEquipList();
}

// Expects before to come from RememberCounters, taken before the reply was applied: entry 0 is
// gold, 1 to 5 are the stones. With 5,000 gold then and 7,500 now, the popup gets 2,500.
Ref<JPopup_UpgradeResult> UI_PageEquipment::MakeResultPopup(const std::string& id, const std::vector<int64_t>& before) {
    const std::vector<int64_t> now = Workshop::Counters();
    const Ref<JPopup_UpgradeResult> popup = Instantiate(ResUpgradePopup, UI_Root::Root);
    popup->AddResult_Gold(now[0] - before[0]);
    popup->AddResult_MagicStone_1(now[1] - before[1]);
    popup->AddResult_MagicStone_2(now[2] - before[2]);
    popup->AddResult_MagicStone_3(now[3] - before[3]);
    popup->AddResult_MagicStone_4(now[4] - before[4]);
    popup->AddResult_MagicStone_5(now[5] - before[5]);
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, id, popup->Slot(0));
    if (const Ref<SceneObject> second = popup->Slot(1)) second->SetParent(&icon->Object());
    icon->Object().SetAsFirstSibling();
    return popup;
}

// Brings the hero figure, the stats and the equipment screen in line with the changed items, so
// the owned items must be updated first. The stats are recomputed even on a page without an
// equipment screen.
void UI_PageEquipment::RedressAfterChange(const std::vector<std::string>& wornBefore,
                                          const std::optional<std::string>& drop1,
                                          const std::optional<std::string>& drop2) {
    JEquipmentData& equipment = *JEquipmentData::Instance;
    if (Equipment && Equipment->Hero) {
        Equipment->Hero->UpdateCachedRemappedAttachment(true, std::nullopt);
        Equipment->Hero->EquipAll(equipment.FindEquippedAll(CurHid), wornBefore);
    }
    Common::JStat::EquipAll(equipment.FindEquippedIdAll(CurHid), false);
    if (!Equipment) return;
    Equipment->SetInvenContents();
    Equipment->RefreshEquippedIconSlot(drop1, drop2);
    if (Equipment->ButtonEnchant) Equipment->ButtonEnchant->Interactable = false;
    Equipment->SetNotifyObjects();
    Equipment->RefreshResources();
    Equipment->RefreshStat(false);
}

// Call it after the item data has changed, because the stats are recomputed at once. The equipped
// slots, the caller's redraw and the lobby wait until the player confirms the popup.
void UI_PageEquipment::ShowItemsDone(const std::string& text, const std::function<void()>& redraw) {
    Common::JStat::EquipAll(JEquipmentData::Instance->FindEquippedIdAll(CurHid), false);
    if (Equipment) {
        Equipment->RefreshStat(false);
        Equipment->SetInvenContents();
        Equipment->RefreshResources();
    }
    const Ref<JPopup> done = JPopupMgr::Instance->MakePopup("result_disassemble", true, text);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::Stone);
    // redraw is captured by value, since the popup is confirmed after this method has returned.
    done->AddListenerOkButton({this, [this, redraw] {
                                   if (Equipment) Equipment->RefreshEquippedIconSlot(std::nullopt, std::nullopt);
                                   redraw();
                                   JEquipmentData::Instance->HasUpdate = true;
                                   Lobby_EventViewHandler::RefreshInLobby();
                               }});
}

void UI_PageEquipment::JNetCallResult(const Value& data) {
    // Must be read before ApplyCommon, or the result popup would compare the new amounts with
    // themselves.
    const std::vector<int64_t> before = RememberCounters();
    JEquipmentData& equipment = *JEquipmentData::Instance;
    Workshop::ApplyCommon(data);
    equipment.AddNewEquipmentState(SelectedTargetMainItemId);
    equipment.ApplyData(data["equipments"], true);
    // The ids are read before the items are removed, as RefreshEquippedIconSlot below still needs
    // them. An empty id becomes nullopt there.
    const std::string src1 = SrcId(0), src2 = SrcId(1);
    if (SelectedSrcIcon)
        for (const Ref<UI_IconEquipment>& entry : *SelectedSrcIcon)
            if (entry) equipment.Remove(entry->_id);
    Common::JStat::EquipAll(equipment.FindEquippedIdAll(CurHid), false);
    if (Equipment) {
        Equipment->RefreshStat(false);
        Equipment->SetInvenContents();
        Equipment->RefreshEquippedIconSlot(src1.empty() ? std::nullopt : std::optional(src1),
                                           src2.empty() ? std::nullopt : std::optional(src2));
        SetRunInteractable(false);
        if (Equipment->ButtonEnchant) Equipment->ButtonEnchant->Interactable = false;
        Equipment->SetNotifyObjects();
        Equipment->RefreshResources();
    }
    const Shared<EquipData> after = equipment.Find(SelectedTargetMainItemId);
    if (after) {
        const Ref<JPopup_UpgradeResult> popup = MakeResultPopup(after->_id, before);
        // Without a stored oldData the item is compared with itself, so the popup still has both
        // sides.
        popup->Init(oldData ? oldData : after, after);
        popup->AddListenerOkButton({this, [this] { ShowUpgradeAgain(); }}, false, false, false);
        const int grade = after->grade;
        if (grade == 5) Common::OrvikLogger::Event("t4wkhe", "EventLgearPromo", true);
        if (grade == 4) Common::OrvikLogger::Event("m2jyvo", "EventHgearPromo", true);
        if (grade == 3) Common::OrvikLogger::Event("g7pzcu", "EventMgearPromo", true);
    }
    // Set even when the main item was not found and no popup was shown, as the reply has already
    // changed the owned items.
    equipment.HasUpdate = true;
    Lobby_EventViewHandler::RefreshInLobby();
}
