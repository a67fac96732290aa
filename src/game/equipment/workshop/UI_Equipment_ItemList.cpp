/*
 * Builds the icons of the workshop's item list, filters and sorts them, and hands a picked item to
 * the page's slots. Icons carry only an item id, so each step looks the item up again in
 * JEquipmentData. A click goes either straight to the slot or first through a details panel whose
 * button makes the pick, and a locked item asks for a yes before it is added. SelectedToggle holds
 * the part filter across rebuilds. The page's main target and chosen materials decide which of the
 * shown icons can still be clicked.
 */
#include "game/equipment/workshop/UI_Equipment_ItemList.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/equipment/workshop/UI_PageEquipment.h"
#include "game/equipment/workshop/WorkshopReply.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/ui/Parts.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

// PageEquipment is dereferenced without a test, so it has to be set before the list is used. The
// OPTIONAL widgets may be absent, as not every page has the filter, the sorting or the details
// panel.
COMPONENT(UI_Equipment_ItemList, Component, IconRes, OPTIONAL(ItemInfoRes), PageEquipment, ContentsInven,
          OPTIONAL(ItemInfoSlot), OPTIONAL(ToggleAll), OPTIONAL(ToggleHead), OPTIONAL(ToggleArmor),
          OPTIONAL(ToggleWeapon), OPTIONAL(ToggleWing), OPTIONAL(ToggleRing), OPTIONAL(TextTransFilterAll),
          OPTIONAL(DropdownSort), OPTIONAL(ToggleSpecCheck), OPTIONAL(TextTransUpgradeSpecCheckToggle),
          OPTIONAL(TextTransNoEquipment), UpgradeSpecCheck)

namespace {

// The filter counts a necklace as a ring.
int FilterPart(int posNum) {
    return posNum == 5 ? 4 : posNum;
}

// Looks the item up on every call instead of keeping it, so sorting and blocking work on the
// current inventory. The result is null for a null icon or an id that is not found, and callers
// must test it.
Shared<EquipData> ItemOf(const Ref<UI_IconEquipment>& icon) {
    return icon ? JEquipmentData::Instance->Find(icon->_id) : Shared<EquipData>();
}

// Needs only operator< of the key, so it serves both the int keys and the string ids.
template <class Key>
int Compare(const Key& a, const Key& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// Compares one key of both items, or hands over to the next comparer on a tie.
template <class Get>
int By(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b, bool descending, Get get,
       int (*next)(const Ref<UI_IconEquipment>&, const Ref<UI_IconEquipment>&)) {
    // Descending order swaps the operands. With grades 3 and 5 it evaluates Compare(5, 3), which
    // is 1, so the item of grade 3 goes after the other.
    const Shared<EquipData> x = ItemOf(a), y = ItemOf(b);
    if (!x || !y) return 0;
    const int order = descending ? Compare(get(*y), get(*x)) : Compare(get(*x), get(*y));
    return order != 0 || !next ? order : next(a, b);
}

int Grade(const EquipData& item) {
    return item.grade;
}
int Level(const EquipData& item) {
    return item.lv;
}
// Sorting uses the raw part number, so a necklace (5) comes after the rings (4), although the
// filter shows them together.
int Part(const EquipData& item) {
    return Workshop::PosNum(item.eid);
}
int Eid(const EquipData& item) {
    return item.eid;
}

// The caption of the details-first switch: "확인 ON" or "확인 OFF".
std::string SpecCaption(bool on) {
    return Format("{0} {1}", OrvikTrans::Str("확인"), OrvikTrans::Str(on ? "ON" : "OFF"));
}

} // namespace

void UI_Equipment_ItemList::OnStart() {
    // The caption starts at ON, whatever the template's switch, and follows it from its first change.
    if (TextTransUpgradeSpecCheckToggle) TextTransUpgradeSpecCheckToggle->SetText(SpecCaption(true));
    // The option numbers are the ones SortIcon switches on, so the two must change together.
    if (DropdownSort) {
        DropdownSort->SetOption(0, OrvikTrans::Str("{0}↑", OrvikTrans::Str("등급")));
        DropdownSort->SetOption(1, OrvikTrans::Str("{0}↓", OrvikTrans::Str("등급")));
        DropdownSort->SetOption(2, OrvikTrans::Str("{0}↑", OrvikTrans::Str("동일")));
        DropdownSort->SetOption(3, OrvikTrans::Str("{0}↓", OrvikTrans::Str("동일")));
    }
    if (TextTransFilterAll) TextTransFilterAll->SetText(OrvikTrans::Str("모두"));
    if (TextTransNoEquipment) TextTransNoEquipment->SetText(OrvikTrans::Str("플레이를 통해 장비를 더 획득하세요."));
    // The values are part numbers as FilterPart returns them, with -1 for no filter.
    const std::pair<Ref<Toggle>, int> toggles[] = {{ToggleAll, -1},   {ToggleHead, 0}, {ToggleArmor, 1},
                                                   {ToggleWeapon, 2}, {ToggleWing, 3}, {ToggleRing, 4}};
    for (const auto& [toggle, value] : toggles) {
        if (!toggle) continue;
        // Copied to a plain variable because a structured binding cannot be captured by a lambda
        // before C++20.
        const int part = value;
        toggle->OnValueChanged.Add({this, [this, part](bool) {
                                        Ui::ClickSound();
                                        // SelectedToggle must be stored before the update, which
                                        // reads it to show and hide the existing icons. The list
                                        // is not rebuilt.
                                        SelectedToggle = part;
                                        UpdateIconEquipStateWithFilter("");
                                    }});
    }
    if (DropdownSort)
        DropdownSort->OnValueChanged.Add({this, [this](int value) {
                                              Ui::ClickSound();
                                              SortIcon(ContentsInven, value);
                                          }});
    if (ToggleSpecCheck)
        ToggleSpecCheck->OnValueChanged.Add({this, [this](bool on) {
                                                 Ui::ClickSound();
                                                 // SelectEquipItem reads this on each click, so the
                                                 // switch takes effect from the next click on.
                                                 UpgradeSpecCheck = on;
                                                 Ui::SetText(TextTransUpgradeSpecCheckToggle, SpecCaption(on));
                                             }});
}

// Without a dropdown this is 0, the same value as the first option, highest grade first.
int UI_Equipment_ItemList::SortValue() const {
    return DropdownSort ? DropdownSort->GetValue() : 0;
}

std::vector<Ref<UI_IconEquipment>> UI_Equipment_ItemList::Icons() const {
    return UI_IconEquipment::Under(ContentsInven);
}

// The item must not be null. Both list builders go through here, so their icons share the lock
// mark and the click path into SelectEquipItem.
Ref<UI_IconEquipment> UI_Equipment_ItemList::MakeIcon(const Shared<EquipData>& item) {
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, item->_id, ContentsInven);
    if (icon->ImageLock) icon->ImageLock->SetActive(JEquipmentData::Instance->IsLocked(item->_id));
    icon->SetCallback({this, [this](Ref<UI_IconEquipment> clicked) { SelectEquipItem(clicked); }});
    return icon;
}

// Rebuilds the list with the items that can be the main target. The filter chosen earlier stays in
// force, and the closing update also sets the blocking and the "no equipment" text.
void UI_Equipment_ItemList::InitTargetEquipList() {
    DestroyChildren(ContentsInven);
    for (const Shared<EquipData>& item : PageEquipment->GetTargetMainList()) {
        if (!item) continue;
        const Ref<UI_IconEquipment> icon = MakeIcon(item);
        icon->Object().SetActive(SelectedToggle == -1 || SelectedToggle == FilterPart(Workshop::PosNum(item->eid)));
    }
    UpdateIconEquipStateWithFilter("");
}

void UI_Equipment_ItemList::InitSubTargetEquipList() {
    DestroyChildren(ContentsInven);
    const Shared<EquipData> target = JEquipmentData::Instance->Find(PageEquipment->SelectedTargetMainItemId);
    // The old icons are already gone here, so without a main target the list stays empty.
    if (!target) return;
    for (const Shared<EquipData>& item : PageEquipment->GetTargetSubList(target)) {
        const Ref<UI_IconEquipment> icon = MakeIcon(item);
        // _SetAllUpgradeIcons passes over icons whose Eid is 0, so a material needs its eid here
        // to be blocked or freed.
        icon->Eid = item->eid;
        icon->Object().SetActive(SelectedToggle == -1 || SelectedToggle == FilterPart(Workshop::PosNum(item->eid)));
    }
}

// Brings the existing icons in line with the filter, the locks and the page's current choice.
// Visibility has to be settled first, because blocking skips inactive icons; an icon that a filter
// change brings back therefore gets its blocking in the same call.
void UI_Equipment_ItemList::UpdateIconEquipStateWithFilter(const std::string& id) {
    const std::vector<Ref<UI_IconEquipment>> icons = Icons();
    int filtered = 0;
    for (const Ref<UI_IconEquipment>& icon : icons) {
        const Shared<EquipData> item = ItemOf(icon);
        if (!item) continue;
        const int part = Workshop::PosNum(item->eid);
        if (part < 0) continue;
        const bool hidden = SelectedToggle != -1 && SelectedToggle != FilterPart(part);
        icon->Object().SetActive(!hidden);
        filtered += hidden;
        // Only the icon of the given id is redrawn; the lock marks are renewed for each icon that
        // gets this far.
        if (!id.empty() && icon->_id == id) icon->Refresh();
        if (icon->ImageLock) icon->ImageLock->SetActive(JEquipmentData::Instance->IsLocked(item->_id));
    }
    UI_PageEquipment& page = *PageEquipment;
    if (const Shared<EquipData> target = JEquipmentData::Instance->Find(page.SelectedTargetMainItemId)) {
        // The target and the materials already picked keep their present state when the page
        // blocks the rest, so a picked icon can still be clicked if it could before.
        std::vector<std::string> noChangeIds = {target->_id};
        const auto& entries = page.SelectedSrcIcon;
        if (entries)
            for (const Ref<UI_IconEquipment>& entry : *entries)
                if (entry) noChangeIds.push_back(entry->_id);
        const bool firstFilled = entries && !entries->empty() && (*entries)[0];
        // One filled material is enough to block the whole list for a target of grade 6; otherwise
        // a filled second one does it. While materials are still wanted, the page decides which
        // icons fit the target. With no material entries at all, everything is blocked.
        if (target->grade == 6 && firstFilled)
            _SetAllUpgradeIcons(false, 0, 0, -1, nullptr);
        else if (entries && entries->size() >= 2 && (*entries)[1])
            _SetAllUpgradeIcons(false, 0, 0, -1, nullptr);
        else if (entries && !entries->empty())
            page._SetAllUpgradeIconsForEquipData(false, target, &noChangeIds);
        else
            _SetAllUpgradeIcons(false, 0, 0, -1, nullptr);
    }
    // Covers both an empty list and a filter that hides everything: 3 icons with 3 filtered show
    // the text, 3 with 2 do not.
    if (TextTransNoEquipment) TextTransNoEquipment->Object().SetActive(icons.empty() || filtered == int(icons.size()));
}

// Sets the mark and the button of each icon to opposite states: enable false marks it and stops
// clicks, enable true clears it and allows them. Icons that match the exception get the reverse.
// With enable false, exceptEid 0, exceptGrade 3 and exceptPosNum 2, only weapons of grade 3 stay
// clickable. Both exceptions at 0 match nothing, so all icons are treated alike.
void UI_Equipment_ItemList::_SetAllUpgradeIcons(bool enable, int exceptEid, int exceptGrade, int exceptPosNum,
                                                const std::vector<std::string>* noChangeIds) {
    for (const Ref<UI_IconEquipment>& icon : Icons()) {
        // Hidden icons are skipped only when blocking. Enabling reaches them too, so none comes
        // back blocked from behind a filter.
        if (!enable && !icon->Object().IsActiveSelf()) continue;
        if (noChangeIds && std::find(noChangeIds->begin(), noChangeIds->end(), icon->_id) != noChangeIds->end())
            continue;
        if (icon->Eid == 0) continue;
        const Shared<EquipData> item = ItemOf(icon);
        // An exceptGrade of 7 also accepts items of grade 6. The lambda dereferences item, so each
        // use must test item first.
        const auto gradeMatches = [&] { return item->grade == exceptGrade || (item->grade == 6 && exceptGrade == 7); };
        bool matches = false;
        // An eid takes precedence over the part: exceptPosNum is then not looked at, but the grade
        // must still match. Without an eid, exceptPosNum -1 accepts every part.
        if (exceptEid >= 1)
            matches = item && item->eid == exceptEid && gradeMatches();
        else if (exceptGrade >= 1)
            matches = item && gradeMatches() && (exceptPosNum == -1 || exceptPosNum == Workshop::PosNum(item->eid));
        if (icon->ImageSelectedDisassemble) icon->ImageSelectedDisassemble->SetActive(matches ? enable : !enable);
        if (icon->ButtonClick) icon->ButtonClick->Interactable = matches ? !enable : enable;
    }
}

// Opens the details panel for the clicked item, or picks the item at once when details are
// switched off or the page has no panel or place for it.
void UI_Equipment_ItemList::SelectEquipItem(const Ref<UI_IconEquipment>& selectedIcon) {
    if (!UpgradeSpecCheck || !ItemInfoRes || !ItemInfoSlot) {
        SelectEquipItemAndAddSlot(selectedIcon);
        return;
    }
    // The panel is created on the first click and reused after that, so everything that depends on
    // the icon is set again below.
    if (!ItemInfo_right) ItemInfo_right = Instantiate(ItemInfoRes, ItemInfoSlot);
    ItemInfo_right->Object().SetParent(ItemInfoSlot);
    ItemInfo_right->Object().SetActive(true);
    ItemInfo_right->InitItemInfo({}, selectedIcon);
    ItemInfo_right->ShowItemInfo(true, true, true, true, false, false);
    const auto caption = [](const std::string& text) {
        // An empty caption becomes nullopt, which is the same as leaving that argument of
        // SetItemInfo out.
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    };
    ItemInfo_right->SetItemInfo(true, PageEquipment->IsMainSlotEmpty(), caption(TextMainUpgrade),
                                caption(TextSubpgrade));
    if (const Ref<Button> pick = ItemInfo_right->ButtonUpgrade) {
        // The button outlives the selection. Without this, one press would also add the items
        // viewed earlier, as their listeners would still be attached.
        pick->OnClick.RemoveAll();
        pick->OnClick.Add({this, [this, selectedIcon] {
                               Ui::ClickSound();
                               SelectEquipItemAndAddSlot(selectedIcon);
                           }});
    }
}

void UI_Equipment_ItemList::SelectEquipItemAndAddSlot(const Ref<UI_IconEquipment>& selectedIcon) {
    // The item is looked up again, since it may have left the inventory while the details panel
    // was open.
    if (selectedIcon && JEquipmentData::Instance->Find(selectedIcon->_id)) {
        if (JEquipmentData::Instance->IsLocked(selectedIcon->_id)) {
            const Ref<JPopup> ask = JPopupMgr::Instance->MakePopup(
                "equip_warning", false,
                OrvikTrans::Str("잠금 장비를 선택하셨습니다.\n이대로 재료로 등록하시겠습니까?"));
            ask->AddListenerYesButton({this, [this, selectedIcon] {
                                           // The answer comes later, so the icon is tested again
                                           // in case it has gone in the meantime.
                                           if (selectedIcon) PageEquipment->AddSlotEquipItem(selectedIcon);
                                       }});
        } else {
            PageEquipment->AddSlotEquipItem(selectedIcon);
        }
    }
    // Runs in every case, so the panel closes as soon as the question for a locked item is put,
    // without waiting for the answer.
    if (ItemInfo_right) ItemInfo_right->ShowOffItemInfo(true);
}

// The texts are only stored; a panel that is already open keeps its captions until the next item
// is selected.
void UI_Equipment_ItemList::ChangeItemInfoButtonText(const std::string& mainText, const std::string& subText) {
    TextMainUpgrade = mainText;
    TextSubpgrade = subText;
}

// Reorders the scene objects under contents by giving each icon its place in the sorted vector as
// sibling index. An idx outside 0 to 3 sorts nothing.
void UI_Equipment_ItemList::SortIcon(const Ref<SceneObject>& contents, int idx) {
    std::vector<Ref<UI_IconEquipment>> icons = UI_IconEquipment::Under(contents);
    int (*comparer)(const Ref<UI_IconEquipment>&, const Ref<UI_IconEquipment>&) = nullptr;
    // The up arrow options, 0 and 2, put high values first, and the down arrow options put low
    // values first.
    switch (idx) {
    case 0: comparer = &SortByGradeReverse; break;
    case 1: comparer = &SortByGrade; break;
    case 2: comparer = &SortByNameReverse; break;
    case 3: comparer = &SortByName; break;
    default: break;
    }
    if (comparer)
        std::stable_sort(icons.begin(), icons.end(),
                         [comparer](const auto& a, const auto& b) { return comparer(a, b) < 0; });
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->Object().SetSiblingIndex(int(i));
}

// Each comparer settles one key and passes ties on. This chain runs grade, level, part, eid, id;
// the reverse chain turns only grade and level around and shares the rest.
int UI_Equipment_ItemList::SortByGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Grade, &SortByLevel);
}
int UI_Equipment_ItemList::SortByLevel(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Level, &SortByPosNum);
}
int UI_Equipment_ItemList::SortByGradeReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, true, Grade, &SortByLevelReverse);
}
int UI_Equipment_ItemList::SortByLevelReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, true, Level, &SortByPosNum);
}
int UI_Equipment_ItemList::SortByPosNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Part, &SortByEID);
}
// Groups equal items: part, then eid, then grade, so copies of one item stand together from low to
// high grade.
int UI_Equipment_ItemList::SortByName(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Part, &SortByEIDNormalGrade);
}
int UI_Equipment_ItemList::SortByEIDNormalGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Eid, &SortByGradeEID);
}
// Parts keep their ascending order here too; only the eid and the grade within a part are
// reversed.
int UI_Equipment_ItemList::SortByNameReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Part, &SortByEIDReverseGrade);
}
int UI_Equipment_ItemList::SortByEIDReverseGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, true, Eid, &SortByGradeReverseEID);
}
int UI_Equipment_ItemList::SortByEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Eid, &SortByID);
}
int UI_Equipment_ItemList::SortByGradeEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, false, Grade, &SortByID);
}
int UI_Equipment_ItemList::SortByGradeReverseEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    return By(a, b, true, Grade, &SortByID);
}
// Ends every chain, so items equal in all other keys still get a fixed order. The operands are
// swapped, so the greater id comes first in both directions.
int UI_Equipment_ItemList::SortByID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) {
    const Shared<EquipData> x = ItemOf(a), y = ItemOf(b);
    if (!x || !y) return 0;
    return Compare(y->_id, x->_id);
}
