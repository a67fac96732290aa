// The costume screen's making view: a target level from the list, a piece of equipment of the grade that it takes,
// the costs, and the request to the server.
#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/chat/JChat.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_Costume.h"
#include "game/growth/costumes/UI_Costume_ItemInfo.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/BuyType.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"

#include <algorithm>

namespace {

// Makes a costume's next level out of a piece of equipment, gold, stones and costume materials, in
// a normal or a special mode that NormalUpgrade tells apart. ShowItemUpgradeInfo resets the view
// and lists the targets; picking one swaps that list for the fitting pieces, and picking a piece
// leads through RunUpgrade and SendUpgrade to UpgradeResult, whose popup starts over.
// SelectedUpgradeOrgIcon and SelectedUpgradeSrcIcon_1 carry both choices between the steps and
// refer to the icons in the lists, not to their copies in the slots. IsEnableMake drops to false
// when a costume material is short, so it must be set true before a new count.
constexpr int FirstTimedCostume = 80000, LastTimedCostume = 89999, CoinBase = 50000;
// Normal targets up to this level need only equipment and use the plain slots. A normal target
// above it also takes costume materials, so it borrows the left side and the slots of the special
// mode.
constexpr int LastPlainLevel = 3;
const Color Grey{0.5f, 0.5f, 0.5f, 1}, White{1, 1, 1, 1}, Red{1, 0, 0, 1};

using Ui::Show;

// The part number doubles as an index: it picks the entry of ObjNeedStoneByUpgrade to show and the
// kind of stone that is counted and paid.
int PartOf(int cid) {
    return Tables::GetAsInt("costume", cid, "pos_num");
}

// A marked icon shows its overlay and takes no clicks, so marking is also what keeps a listed
// piece or costume from being chosen. Both members may be absent on an icon.
void Mark(CollectibleIcon& icon, bool marked) {
    if (icon.ImageSelectedDisassemble) icon.ImageSelectedDisassemble->SetActive(marked);
    if (icon.ButtonClick) icon.ButtonClick->Interactable = !marked;
}

// Gives 0 for a costume that is not owned, so that this level plus 1 is the level to make next in
// either case: 1 for a new costume, 3 for one held at level 2.
int OwnedLevel(int cid) {
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(cid);
    return owned ? owned->lv : 0;
}

// The caption of the details-first switch: "확인 ON" or "확인 OFF".
std::string SpecCaption(bool on) {
    return OrvikTrans::Str("확인") + " " + OrvikTrans::Str(on ? "ON" : "OFF");
}

} // namespace

void UI_Costume::InitUpgradeTexts() {
    Ui::SetCaptions({
        {TextTransNoMaterial, "재료가 없습니다."},
        {TextTransUpgradeExplain, "재료를 선택해주세요."},
        {TextTransSelectMaterialExplain, "아래 목록에서, 제조를 원하는 코스튬을 선택하세요."},
        {TextTransButtonUpgradeRun, "제조"},
        {TextTransUpgradeMainSrc, "제조 목표"},
        {TextTransMatUpgradeMainSrc, "제조 목표"},
        {TextTransUpgradeSubSrc, "재료 <color=#ff0000>(소멸)</color>"},
        {TextTransMatUpgradeSubSrc, "재료 <color=#ff0000>(소멸)</color>"},
    });
    TextTransUpgradeSpecCheckToggle->SetText(SpecCaption(true));
    // The samples: the material of each level, then what it makes ("코스튬Lv.1", which English writes with a blank).
    const auto costume = [](int level) { return OrvikTrans::Str("코스튬Lv.{0}", level); };
    // Matched to SampleTexts by position alone, so the order must follow the labels in the scene.
    // Repeated entries belong to different labels and can't be merged.
    const std::string samples[] = {
        OrvikTrans::Str("일반 장비"),
        OrvikTrans::Str("코스튬 Lv.1"),
        OrvikTrans::Str("마법 장비"),
        OrvikTrans::Str("코스튬 Lv.2"),
        OrvikTrans::Str("전설 장비"),
        OrvikTrans::Str("코스튬 재료"),
        OrvikTrans::Str("고대 전설 장비"),
        OrvikTrans::Str("코스튬 재료"),
        OrvikTrans::Str("고급 장비"),
        OrvikTrans::Str("코스튬 재료"),
        OrvikTrans::Str("영웅 장비"),
        OrvikTrans::Str("코스튬 재료"),
        OrvikTrans::Str("고대 전설 장비"),
        costume(1),
        costume(2),
        costume(3),
        costume(4),
        costume(1),
        costume(2),
        costume(3),
    };
    // Stops at the shorter of the two lists, so a scene with fewer labels than samples, or more,
    // is no error; surplus labels keep the text they have.
    for (int i = 0; i < Count(SampleTexts) && i < std::ssize(samples); ++i)
        SampleTexts[i]->SetText(samples[i]);
}

// The switch is read at the next click on an icon, by both overloads of SelectUpgradeTargetItem:
// on opens the details first, off takes the icon at once.
void UI_Costume::ToggleSpecChanged(bool on) {
    Ui::ClickSound();
    UpgradeSpecCheck = on;
    TextTransUpgradeSpecCheckToggle->SetText(SpecCaption(on));
}

// The single entry to the view, also used after a finished making. NormalUpgrade must be set
// first, since InitUpgradeOrg reads it to choose the samples; the list comes after the resets, so
// that no earlier choice survives beside the new icons.
void UI_Costume::ShowItemUpgradeInfo(bool normal) {
    NormalUpgrade = normal;
    TextTransMenuName->SetText(OrvikTrans::Str(normal ? "기본 제조" : "특별 제조"));
    TextTransUpgradeDesc->SetText(OrvikTrans::Str(normal ? "장비를 재료로 사용하여, 동일 외형의 코스튬 제조"
                                                         : "장비와 코스튬 재료를 사용하여, 특별한 외형의 코스튬 제조"));
    Show(NormalUpgradeLeft, normal);
    Show(SpecialUpgradeLeft, !normal);
    InitUpgradeOrg();
    InitUpgradeSrc();
    SetDefaultUpgradeButtonColor();
    ShowOffItemInfo(true);
    ClearSelectedItem();
    InitUpgradeList(normal ? "normal" : "material");
    Show(ItemUpgradeInfo, true);
    Show(Inven, false);
    ButtonUpgradeRun->Interactable = false;
    if (normal) SetButtonUpgradeRunOnOff(false);
}

// Empties the target's side: both possible slots are cleared, as the last target may have lain in
// either. The hero goes back to its usual place, from which choosing or previewing a target had
// moved it.
void UI_Costume::InitUpgradeOrg() {
    if (Hero) Hero->Object().SetParent(SlotChar, Keep::LocalPlacement);
    DestroyChildren(SlotUpgradeMain);
    DestroyChildren(SlotMaterialUpgradeMain);
    SelectedUpgradeOrgIcon = {};
    SelectedUpgradeOrgItemId = 0;
    // Nothing has been counted without a target, so no shortage may linger from the one before.
    IsEnableMake = true;
    Show(ObjSample, NormalUpgrade);
    Show(ObjMaterialSample, !NormalUpgrade);
    Show(ObjSlot, false);
    Show(ObjMaterialSlot, false);
    Show(TextTransUpgradeExplain, false);
    Show(TextTransSelectMaterialExplain, true);
    ToggleAll_Upgrade->SetIsOn(true);
    Show(UpgradeToggleObj, false);
}

// Forgets the chosen piece and the icon of the owned costume shown beside it. The piece's copy can
// lie in the plain slot or in the special one, so both are emptied.
void UI_Costume::InitUpgradeSrc() {
    DestroyChildren(SlotUpgradeSub_1);
    DestroyChildren(SlotUpgradeSub_2);
    DestroyChildren(SlotMaterialUpgradeSub_Equip);
    SelectedUpgradeSrcIcon_1 = {};
    SelectedUpgradeOrgMaterialIcon = {};
    Show(ObjOrgMaterialSlot, false);
}

void UI_Costume::SetDefaultUpgradeButtonColor() {
    TextUpgradeRunGold->Color = Grey;
    TextUpgradeRunStone->Color = Grey;
    TextUpgradeRunGold->SetText(Format("{0:n0}", 0));
    TextUpgradeRunStone->SetText(Format("{0:n0}", 0));
    ButtonUpgradeRun->Interactable = false;
}

// The button and the normal background appear together, and the sample background takes their
// place. This decides only whether the button is seen; whether it can be pressed is set separately
// through Interactable.
void UI_Costume::SetButtonUpgradeRunOnOff(bool on) {
    Show(ImageNormalBackground, on);
    Show(ImageSampleBackground, !on);
    Show(ButtonUpgradeRun, on);
}

// Fills the target list with the costumes of one table type, "normal" or "material", one icon for
// each level still to be made.
void UI_Costume::InitUpgradeList(const std::string& type) {
    Show(ScrollViewTargetList, true);
    Show(ScrollViewMaterialList, false);
    DestroyChildren(ContentsUpgrade);
    for (const TableRow& row : Tables::Get("costume")) {
        if (row["type"] != type) continue;
        const int cid = ParseInt(row.Key());
        const int part = row.Int("pos_num");
        // A costume held at level 2 gets icons from 3 upward, one not owned starts at 1, and one
        // already at MAX_LEVEL gets none. Levels beyond the next are listed as well, but
        // SelectUpgradeOrgItem leaves their pieces locked.
        for (int n = OwnedLevel(cid) + 1; n <= CostumeData::MAX_LEVEL; ++n) {
            // The special kind ends one level earlier, so its icons stop at MAX_LEVEL - 1.
            if (type == "material" && n == CostumeData::MAX_LEVEL) break;
            if (part > 3) continue;
            const Ref<UI_IconCostume> icon = UI_IconCostume::Create(IconResCostume, cid, n, ContentsUpgrade);
            if (!icon) continue;
            icon->IsUpgrade = true;
            icon->SetCallback({this, [this](const Ref<UI_IconCostume>& clicked) { SelectUpgradeTargetItem(clicked); }});
            // Icons of the other parts are created too and merely hidden; -1 stands for all parts.
            icon->Object().SetActive(SelectedToggleByUpgrade == -1 || SelectedToggleByUpgrade == part);
            icon->Refresh();
        }
    }
    SortUpgradeList();
}

// Orders by level first and by id within a level, so level 1 of costume 205 stands before level 2
// of costume 101. Only the visible icons are sorted and moved to the front; hidden ones end up
// behind them.
void UI_Costume::SortUpgradeList() {
    std::vector<Ref<UI_IconCostume>> shown;
    for (const Ref<UI_IconCostume>& icon : ContentsUpgrade->FindAllInChildren<UI_IconCostume>(Search::Active))
        shown.push_back(icon);
    std::stable_sort(shown.begin(), shown.end(), [](const Ref<UI_IconCostume>& a, const Ref<UI_IconCostume>& b) {
        return a->Lv != b->Lv ? a->Lv < b->Lv : a->Cid < b->Cid;
    });
    for (int i = 0; i < Count(shown); ++i)
        shown[i]->Object().SetSiblingIndex(i);
}

// With the details-first switch on, this only previews the costume, and the choice waits for the
// detail's own button. With it off, the costume becomes the target at once.
void UI_Costume::SelectUpgradeTargetItem(const Ref<UI_IconCostume>& icon) {
    if (UpgradeSpecCheck) {
        // The hero tries the costume on beside the detail.
        if (Hero) Hero->Object().SetParent(SlotPreview, Keep::LocalPlacement);
        ItemInfo->InitItemInfo(this, icon);
        ItemInfo->SetItemInfo(true, !SelectedUpgradeOrgIcon);
        PreviewCostume(icon->Cid, icon->Lv - 1);
        ItemInfo->ShowItemInfo(true, true, true, true, false);
        if (ItemInfo->ButtonUpgrade) {
            // The detail panel is reused for each icon clicked. Without clearing, the handlers of
            // icons looked at earlier would run too and select their costumes as well.
            ItemInfo->ButtonUpgrade->OnClick.RemoveAll();
            ItemInfo->ButtonUpgrade->OnClick.Add({this, [this, icon] {
                                                      ToggleAll_Upgrade->SetIsOn(true);
                                                      Show(UpgradeToggleObj, false);
                                                      SelectUpgradeOrgItem(icon);
                                                      ItemInfo->ShowOffItemInfo(false);
                                                  }});
        }
    } else {
        SelectUpgradeOrgItem(icon);
        ItemInfo->ShowOffItemInfo(true);
    }
    Show(TextTransSelectMaterialExplain, false);
    Show(UpgradeToggleObj, true);
}

// Dresses the hero in a temporary costume built from the id and level, together with the parts the
// current character wears. Without a hero there is nothing to show.
void UI_Costume::PreviewCostume(int cid, int level) {
    if (!Hero) return;
    const std::vector<int> parts = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(CurHid);
    Hero->EquipAll(CostumeData::Instance->EquipTemp(ToText(cid), level, true), parts);
}

// Makes the clicked costume the target: puts a copy into the slot, lists the pieces, locks those
// that don't fit the next level and shows the costs. If the copy can't be created, the selection
// and the lists stay as they were.
void UI_Costume::SelectUpgradeOrgItem(const Ref<UI_IconCostume>& icon) {
    if (Hero) Hero->Object().SetParent(SlotPreviewUpgrade, Keep::LocalPlacement);
    const int owned = OwnedLevel(icon->Cid);
    const bool plainSlots = NormalUpgrade && icon->Lv <= LastPlainLevel;
    const Ref<UI_IconCostume> copy = UI_IconCostume::Create(IconResCostume, icon->Cid, icon->Lv,
                                                            plainSlots ? SlotUpgradeMain : SlotMaterialUpgradeMain);
    if (copy) {
        copy->_id = icon->_id;
        // Clicking the copy in the slot takes the target back; the icon in the list stays where it
        // is and is only marked.
        copy->SetCallback({this, [this](const Ref<UI_IconCostume>& clicked) { DeselectUpgradeOrgItem(clicked); }});
        copy->Refresh();
        // Must be set before InitUpgradeMaterialList, which reads the level and the id from it.
        SelectedUpgradeOrgIcon = icon;
        IsEnableMake = true;
        SelectedUpgradeOrgItemId = icon->Cid;
        InitUpgradeMaterialList();
        // The grade needed for the next level, from the level owned. Normal: 0, 1, 2 and 3 owned
        // give grades 1, 3, 5 and 6. Special: 0, 1 and 2 owned give 2, 4 and 6. It has to agree
        // with the formula in InitUpgradeMaterialList for a target one level above the owned one.
        const int grade = NormalUpgrade ? (owned == 0   ? 1
                                           : owned == 3 ? 6
                                                        : 2 * owned + 1)
                                        : (owned == 0 ? 2 : 2 * owned + 2);
        // Marks the listed pieces except those of the needed grade. With level 3 chosen and
        // nothing owned, the list holds grade 5 while grade 1 is needed, so each piece is locked:
        // a level can be looked at but not skipped to.
        _SetAllUpgradeMaterialIcons(false, NormalUpgrade ? Tables::GetAsInt("costume", icon->Cid, "material_eid") : 0,
                                    grade, nullptr);
        Mark(*icon, true);
        // Shows the price of the next level to make, whichever level was clicked.
        SetItemUpgradeRunButtonText(icon->Cid, owned + 1);
        Show(ObjSample, false);
        Show(ObjMaterialSample, false);
        Show(ObjSlot, NormalUpgrade && icon->Lv < CostumeData::MAX_LEVEL);
        Show(ObjMaterialSlot, !(NormalUpgrade && icon->Lv < CostumeData::MAX_LEVEL));
        Show(TextTransUpgradeExplain, true);
        if (plainSlots) {
            Show(NormalUpgradeLeft, true);
            Show(SpecialUpgradeLeft, false);
            SetButtonUpgradeRunOnOff(true);
        } else {
            if (NormalUpgrade) {
                Show(NormalUpgradeLeft, false);
                Show(SpecialUpgradeLeft, true);
                SetButtonUpgradeRunOnOff(true);
            }
            // Has to run before the hint is chosen, because it clears IsEnableMake when one of the
            // materials is short.
            SetMaterialListIcon(MaterialList, MaterialAmoutList, ToText(icon->Cid), icon->Lv);
            TextTransUpgradeExplain->SetText(
                OrvikTrans::Str(IsEnableMake ? "재료 장비를 선택해 주세요." : "코스튬 재료가 부족합니다."));
        }
    }
    UI_TopBar::SetStoneObj(true, PartOf(icon->Cid));
}

// Swaps the target list for the pieces that the chosen target takes. Needs SelectedUpgradeOrgIcon
// to be set.
void UI_Costume::InitUpgradeMaterialList() {
    Show(ScrollViewTargetList, false);
    Show(ScrollViewMaterialList, true);
    TextTransUpgradeExplain->SetText(OrvikTrans::Str("재료를 선택해주세요."));
    DestroyChildren(ContentsUpgrade_Material);
    const int level = SelectedUpgradeOrgIcon->Lv;
    const int cid = SelectedUpgradeOrgIcon->Cid;
    const JEquipmentData& inventory = *JEquipmentData::Instance;
    // Normal levels 1 to 4 take grades 1, 3, 5 and 6: level 3 gives 2 * 3 - 1 = 5, while level 4
    // gives 2 * 4 - 1 - 1 = 6. Special levels 1 to 3 take 2, 4 and 6.
    const int grade = NormalUpgrade ? 2 * level - 1 - (level > LastPlainLevel ? 1 : 0) : 2 * level;
    const int eid = Tables::GetAsInt("costume", cid, "material_eid");
    // The normal mode asks for the one kind of equipment named in the costume's row; the special
    // mode takes any kind that belongs to the same part.
    const EquipList pieces = NormalUpgrade ? inventory.GetEnableToCostumeUpgradeList(grade, eid, true)
                                           : inventory.GetEnableToCostumeUpgradeListForPosNum(grade, PartOf(cid), true);
    for (const Shared<EquipData>& piece : pieces) {
        // A piece that has an owner is being worn and must not be used up, so it gets no icon.
        if (piece->owner != 0) continue;
        const Ref<UI_IconEquipment> icon =
            UI_IconEquipment::Create(IconResUpgrade, piece->_id, ContentsUpgrade_Material);
        icon->Refresh();
        // Locked pieces stay in the list and can be chosen; AskLockEquipment asks before one is
        // taken.
        if (icon->ImageLock) icon->ImageLock->SetActive(inventory.IsLocked(piece->_id));
        icon->SetCallback({this, [this](const Ref<UI_IconEquipment>& clicked) { SelectUpgradeTargetItem(clicked); }});
        icon->Object().SetActive(SelectedToggleByUpgrade == -1 || SelectedToggleByUpgrade == piece->PosNum());
    }
    // Only a list with no candidate at all says so: one whose pieces are all worn stays empty without a word.
    Show(TextTransNoMaterial, pieces.empty());
}

// The same two ways as for costumes: details first with the switch on, otherwise straight on to
// the lock question.
void UI_Costume::SelectUpgradeTargetItem(const Ref<UI_IconEquipment>& icon) {
    if (!UpgradeSpecCheck) return AskLockEquipment(icon);
    // The hero stands in this slot since the target was chosen and gives way to the piece's
    // details. SelectUpgradeSrcItem shows it again.
    Show(SlotPreviewUpgrade, false);
    ItemInfo_right->Object().SetParent(UpgradeRightTransform, Keep::LocalPlacement);
    ItemInfo_right->InitItemInfo(this, icon);
    ItemInfo_right->SetItemInfo(true, !SelectedUpgradeOrgIcon);
    ItemInfo_right->ShowItemInfo_Material(true, true, true, true, false);
    if (ItemInfo_right->ButtonUpgrade) {
        ItemInfo_right->ButtonUpgrade->Object().SetActive(true);
        ItemInfo_right->ButtonUpgrade->OnClick.RemoveAll();
        ItemInfo_right->ButtonUpgrade->OnClick.Add({this, [this, icon] { AskLockEquipment(icon); }});
    }
}

// A locked piece is taken only after a yes in the popup, an unlocked one at once, and one no
// longer in the inventory not at all. The details close in all three cases, without waiting for
// the answer.
void UI_Costume::AskLockEquipment(const Ref<UI_IconEquipment>& icon) {
    if (JEquipmentData::Instance->Find(icon->_id)) {
        if (JEquipmentData::Instance->IsLocked(icon->_id)) {
            const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(
                "equip_warning", false,
                OrvikTrans::Str("잠금 장비를 선택하셨습니다.\n이대로 재료로 등록하시겠습니까?"));
            popup->AddListenerYesButton({this, [this, icon] { SelectUpgradeSrcItem(icon); }});
        } else {
            SelectUpgradeSrcItem(icon);
        }
    }
    ItemInfo_right->ShowOffItemInfo(true);
}

// Registers the piece to be used up. The choice may arrive late, from a popup, so both the piece
// and the target are looked up again.
void UI_Costume::SelectUpgradeSrcItem(const Ref<UI_IconEquipment>& icon) {
    Show(SlotPreviewUpgrade, true);
    const Shared<EquipData> piece = JEquipmentData::Instance->Find(icon->_id);
    if (!piece || !SelectedUpgradeOrgIcon) return;
    // There is room for one piece. While one is chosen, another call adds no second copy and only
    // refreshes the rest of the view.
    if (!SelectedUpgradeSrcIcon_1) {
        SelectedUpgradeSrcIcon_1 = icon;
        // Grade 6 is what a normal level 4 target takes, and that one uses the special layout;
        // grades 1, 3 and 5 belong to the plain slots. The split matches the one by LastPlainLevel
        // in SelectUpgradeOrgItem.
        const bool plainSlot = NormalUpgrade && piece->grade < 6;
        const Ref<UI_IconEquipment> chosen =
            UI_IconEquipment::Create(IconRes, piece->_id, plainSlot ? SlotUpgradeSub_1 : SlotMaterialUpgradeSub_Equip);
        chosen->Refresh();
        chosen->SetCallback({this, [this](const Ref<UI_IconEquipment>& clicked) { DeselectUpgradeSrcItem(clicked); }});
        Mark(*icon, true);
    }
    // With one piece chosen, the visible icons are locked until it is taken back.
    _SetAllUpgradeIcons(false, 0, 0, nullptr);
    _SetAllUpgradeMaterialIcons(false, 0, 0, nullptr);
    SelectUpgradeOrgMaterialItem(SelectedUpgradeOrgIcon);
    ButtonUpgradeRun->Interactable = NormalUpgrade || IsEnableMake;
    TextTransUpgradeExplain->SetText(OrvikTrans::Str("제조를 실행해주세요."));
    // Comes last on purpose: it settles the button and the hint from the gold, stones and
    // materials at hand, and so replaces what the two lines before it set.
    SetItemUpgradeButtonColor(SelectedUpgradeOrgIcon->Cid, SelectedUpgradeOrgIcon->Lv);
}

// Shows the costume already owned, at its present level, as part of what goes into the next one.
// For a first making nothing is owned, and the slot stays hidden.
void UI_Costume::SelectUpgradeOrgMaterialItem(const Ref<UI_IconCostume>& icon) {
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(icon->Cid);
    if (NormalUpgrade) SetButtonUpgradeRunOnOff(true);
    if (owned) {
        DestroyChildren(SlotUpgradeSub_2);
        SelectedUpgradeOrgMaterialIcon = UI_IconCostume::Create(IconResCostume, icon->Cid, owned->lv, SlotUpgradeSub_2);
        if (SelectedUpgradeOrgMaterialIcon) {
            SelectedUpgradeOrgMaterialIcon->_id = icon->_id;
            SelectedUpgradeOrgMaterialIcon->SetCallback(
                {this, [this](const Ref<UI_IconCostume>& clicked) { DeselectUpgradeOrgItem(clicked); }});
            SelectedUpgradeOrgMaterialIcon->Refresh();
        }
    }
    Show(SelectedUpgradeOrgMaterialIcon, bool(owned));
    Show(ObjOrgMaterialSlot, bool(owned));
}

// Runs when the copy in the slot is clicked. That copy and the icon in the list are different
// objects, so they are matched by the piece's id.
void UI_Costume::DeselectUpgradeSrcItem(const Ref<UI_IconEquipment>& icon) {
    const Shared<EquipData> piece = JEquipmentData::Instance->Find(icon->_id);
    if (!piece) return;
    if (SelectedUpgradeSrcIcon_1 && SelectedUpgradeSrcIcon_1->_id == icon->_id) {
        Mark(*SelectedUpgradeSrcIcon_1, false);
        SelectedUpgradeSrcIcon_1 = {};
        if (NormalUpgrade) {
            const std::vector<std::string> none;
            // Frees only the pieces of the same grade as the one taken back and keeps the others
            // locked. The empty list exempts no icon, just as a null one would.
            _SetAllUpgradeMaterialIcons(false, piece->eid, piece->grade, &none);
        } else {
            _SetAllUpgradeMaterialIcons(true, 0, 0, nullptr);
        }
    }
    ButtonUpgradeRun->Interactable = false;
    TextTransUpgradeExplain->SetText(OrvikTrans::Str("재료를 선택해주세요."));
    // Destroys the copy in the slot, last because its id is needed above; the icon in the list
    // remains and can be picked again.
    Destroy(icon->Object());
}

// Serves both the target's copy and the icon of the owned costume, so a click on either returns to
// the target list. The list is not rebuilt, only unmarked, and a chosen piece is dropped with the
// target.
void UI_Costume::DeselectUpgradeOrgItem(const Ref<UI_IconCostume>&) {
    Show(NormalUpgradeLeft, NormalUpgrade);
    Show(SpecialUpgradeLeft, !NormalUpgrade);
    InitUpgradeOrg();
    InitUpgradeSrc();
    ButtonUpgradeRun->Interactable = false;
    if (NormalUpgrade) SetButtonUpgradeRunOnOff(false);
    _SetAllUpgradeIcons(true, 0, 0, nullptr);
    _SetAllUpgradeMaterialIcons(true, 0, 0, nullptr);
    Show(ScrollViewTargetList, true);
    Show(ScrollViewMaterialList, false);
    UI_TopBar::SetStoneObj(false, -1);
    SetDefaultUpgradeButtonColor();
}

// Sets the visible icons to one state and the exception to the opposite. Icons whose ids are in
// `keep` are left as they are; an exceptEid of 0 means no exception.
void UI_Costume::_SetAllUpgradeIcons(bool enable, int exceptEid, int exceptLv, const std::vector<std::string>* keep) {
    for (const Ref<UI_IconCostume>& icon : ContentsUpgrade->FindAllInChildren<UI_IconCostume>(Search::Active)) {
        if (keep && Contains(*keep, icon->_id)) continue;
        const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(icon->_id);
        const bool exception = exceptEid > 0 && owned && owned->cid == exceptEid && owned->lv == exceptLv;
        Mark(*icon, exception ? enable : !enable);
    }
}

// The same for the equipment list. With enable false and grade 5, pieces of grade 5 become
// clickable and the rest are locked; a grade of 0 means no exception.
void UI_Costume::_SetAllUpgradeMaterialIcons(bool enable, int exceptEid, int exceptGrade,
                                             const std::vector<std::string>* keep) {
    for (const Ref<UI_IconEquipment>& icon :
         ContentsUpgrade_Material->FindAllInChildren<UI_IconEquipment>(Search::Active)) {
        if (keep && Contains(*keep, icon->_id)) continue;
        const Shared<EquipData> piece = JEquipmentData::Instance->Find(icon->_id);
        const bool exception = exceptGrade > 0 && piece && piece->grade == exceptGrade;
        (void)exceptEid; // the grade alone decides, as every piece listed is of the kind or part already
        Mark(*icon, exception ? enable : !enable);
    }
}

// Fills up to three material icons with what is held and needed. It only ever lowers IsEnableMake,
// so one short material is enough to block the making, and the caller must set it true beforehand.
// An unknown costume changes nothing.
void UI_Costume::SetMaterialListIcon(const std::vector<Ref<UI_IconItem>>& icons, const std::vector<Ref<Text>>& texts,
                                     const std::string& cid, int level) {
    const TableRow row = Tables::Get("costume", cid);
    if (!row) return;
    const std::vector<std::string> entries = Split(row["material_list"], ';');
    const int key = ParseInt(cid);
    int first = row.Int("material_eid");
    // Timed costumes take a coin instead, picked by the last digit of the row's number: one ending
    // in 3 gives 50003.
    if (key >= FirstTimedCostume && key <= LastTimedCostume) first = CoinBase + first % 10;
    const bool normal = row["type"] == "normal";
    for (int i = 0; i < Count(icons) && i < 3; ++i) {
        int material = first;
        // The first entry of the list is the same for all levels, and the entry at the index of
        // the level is specific to it: level 2 reads the third one. A missing or unreadable entry
        // gives material 0.
        if (i == 1) material = entries.empty() ? 0 : TryParseInt(entries[0]).value_or(0);
        if (i == 2) material = level < Count(entries) ? TryParseInt(entries[level]).value_or(0) : 0;
        icons[i]->IsCosMaterial = true;
        icons[i]->CosMaterialIdx = material;
        icons[i]->Refresh();
        const int have = CostumeData::Instance->CostumeResources.GetOr(material);
        // Amounts for normal costumes are looked up one level lower: a normal level 4 asks for the
        // amount of 3, a special level 3 for that of 3 as well.
        const int need = CostumeData::UpgradeMaterialAmount(normal ? level - 1 : level,
                                                            Tables::GetAsString("costume_materials", material, "type"));
        const bool enough = have >= need;
        if (!enough) IsEnableMake = false;
        if (i < Count(texts))
            texts[i]->SetText(Format("{0}{1}</color>{2}/{3}", enough ? "<color=#3F87FA>" : "<color=red>", have,
                                     have < 1000 ? "" : "\n", need));
    }
}

// Shows the costs in grey with the button off, as no piece is chosen yet;
// SetItemUpgradeButtonColor gives them their colours later. Above level 4 there is nothing to
// make, and both costs read 0.
void UI_Costume::SetItemUpgradeRunButtonText(int cid, int level) {
    const int gold = level > 4       ? 0
                     : NormalUpgrade ? CostumeData::UpgradeGold(level)
                                     : CostumeData::UpgradeMaterialGold(level);
    const int stones = level > 4       ? 0
                       : NormalUpgrade ? CostumeData::UpgradeStone(level)
                                       : CostumeData::UpgradeMaterialStone(level);
    TextUpgradeRunGold->Color = Grey;
    TextUpgradeRunStone->Color = Grey;
    ButtonUpgradeRun->Interactable = false;
    for (int i = 0; i < Count(ObjNeedStoneByUpgrade); ++i)
        ObjNeedStoneByUpgrade[i]->SetActive(i == PartOf(cid));
    TextUpgradeRunGold->SetText(Format("{0:n0}", gold));
    TextUpgradeRunStone->SetText(Format("{0:n0}", stones));
}

// Compares the costs with what the player has, colours them and decides on the button and the
// hint.
void UI_Costume::SetItemUpgradeButtonColor(int cid, int level) {
    const int gold = NormalUpgrade ? CostumeData::UpgradeGold(level) : CostumeData::UpgradeMaterialGold(level);
    const int stones = NormalUpgrade ? CostumeData::UpgradeStone(level) : CostumeData::UpgradeMaterialStone(level);
    const int have = Common::EquipmentInfo::MagicStonesOfPart(PartOf(cid));
    TextUpgradeRunStone->Color = have >= stones ? White : Red;
    const bool goldShort = JUser::Instance->Gold < gold, stonesShort = have < stones;
    if (level > 4) {
        TextUpgradeRunGold->Color = Grey;
        TextUpgradeRunStone->Color = Grey;
        TextUpgradeRunGold->SetText(Format("{0:n0}", 0));
        TextUpgradeRunStone->SetText(Format("{0:n0}", 0));
        ButtonUpgradeRun->Interactable = false;
    } else {
        TextUpgradeRunGold->Color = goldShort ? Red : White;
        // Normal levels below 4 depend on the stones alone, normal level 4 on the costume
        // materials alone, and special ones on both. Missing gold turns the price red but leaves
        // the button on, since RunUpgrade checks it and opens its own popup.
        ButtonUpgradeRun->Interactable =
            NormalUpgrade ? (level < 4 ? !stonesShort : IsEnableMake) : !stonesShort && IsEnableMake;
        for (int i = 0; i < Count(ObjNeedStoneByUpgrade); ++i)
            ObjNeedStoneByUpgrade[i]->SetActive(i == PartOf(cid));
        TextUpgradeRunGold->SetText(Format("{0:n0}", gold));
        TextUpgradeRunStone->SetText(Format("{0:n0}", stones));
    }
    // Names a single shortage, in the order materials, gold, stones: with both gold and stones
    // short, the hint speaks of gold.
    const char* hint = !IsEnableMake ? "코스튬 재료가 부족합니다."
                       : goldShort   ? "골드가 부족합니다."
                       : stonesShort ? "마법석이 부족합니다."
                                     : "제조 버튼을 터치해 주세요.";
    TextTransUpgradeExplain->SetText(OrvikTrans::Str(hint));
}

// Checks the costs and asks for confirmation; nothing is sent before the yes button. The level
// comes from what is owned now, not from the icon.
void UI_Costume::RunUpgrade() {
    Ui::ClickSound();
    if (!SelectedUpgradeOrgIcon || !SelectedUpgradeSrcIcon_1) return;
    const int cid = SelectedUpgradeOrgItemId;
    const int part = PartOf(cid);
    const int level = OwnedLevel(cid) + 1;
    const int gold = NormalUpgrade ? CostumeData::UpgradeGold(level) : CostumeData::UpgradeMaterialGold(level);
    // Gold is checked before stones, and the first shortage ends the attempt with its own popup.
    // The callback recolours the costs and sets the button anew.
    if (!JPopupMgr::CheckGoldPopup(gold, {this, [this, cid, level] { SetItemUpgradeButtonColor(cid, level); }}, false,
                                   0))
        return;
    const int stones = NormalUpgrade ? CostumeData::UpgradeStone(level) : CostumeData::UpgradeMaterialStone(level);
    if (!JPopupMgr::CheckStonePopup(stones, part)) return;

    const Ref<JPopup_UpgradeResult> popup = Instantiate(ResUpgradePopup, UI_RootFront::Root);
    if (const Ref<UI_IconCostume> icon = UI_IconCostume::Create(IconResCostume, cid, level, popup->Slot(0))) {
        popup->Slot(1)->SetParent(icon->Object(), Keep::LocalPlacement);
        icon->Object().SetAsFirstSibling();
        icon->Refresh();
    }
    popup->Init_CostumeUpgradeInfo(cid, SelectedUpgradeSrcIcon_1->_id);
    popup->AddListenerYesButton({this, [this] { SendUpgrade(); }});
}

// Called from the popup, after the player has had time to answer, so the choice is checked once
// more.
void UI_Costume::SendUpgrade() {
    if (!SelectedUpgradeSrcIcon_1) return;
    OrgUpgradeItemData = CostumeEquipData::Create(SelectedUpgradeOrgItemId, 1);
    // Kept in a member because the reply comes later, and UpgradeResult must remove the very piece
    // that was sent.
    consumedPieceId = SelectedUpgradeSrcIcon_1->_id;
    Common::JNet::CostumeUpgrade(SelectedUpgradeOrgItemId, {consumedPieceId}, NormalUpgrade,
                                 {this, [this](const Value& reply) { UpgradeResult(reply); }}, [] {});
}

// Takes over the server's new state first and redraws afterwards, so that the icons and texts are
// built from the holdings after the making.
void UI_Costume::UpgradeResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    if (JEventData::Instance) JEventData::Instance->ApplyData(reply["events"]);
    if (LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    CostumeData::Instance->ApplyData(reply["costumes"], true);
    // Amounts missing from the reply count as 0. The stones arrive as added_ms_1 to added_ms_5 and
    // are stored from index 0.
    addedGold = reply["added_gold"].Or(0).AsInt();
    for (int i = 0; i < 5; ++i)
        addedStones[i] = reply[Format("added_ms_{0}", i + 1)].Or(0).AsInt();
    // The used piece is taken out by hand here, by the id noted when the request was sent.
    JEquipmentData::Instance->Remove(consumedPieceId);

    SetPassiveText();
    if (SelectedIcon) SelectedIcon->Refresh();
    SetInvenContents();
    RefreshEquippedIconSlot(consumedPieceId);
    ButtonUpgradeRun->Interactable = false;
    SetNotifyObjects();
    RefreshResources();

    // Works only after the costumes of the reply are applied, as a first making adds the entry
    // there. SelectedUpgradeOrgItemId still holds the target, since the view is reset only by the
    // popup's OK button.
    const Shared<CostumeEquipData> made = CostumeData::Instance->Find(SelectedUpgradeOrgItemId);
    if (!made) return;
    const Ref<JPopup_UpgradeResult> popup = Instantiate(ResUpgradePopup, UI_Root::Root);
    popup->AddResult_Gold(addedGold);
    popup->AddResult_MagicStone_1(addedStones[0]);
    popup->AddResult_MagicStone_2(addedStones[1]);
    popup->AddResult_MagicStone_3(addedStones[2]);
    popup->AddResult_MagicStone_4(addedStones[3]);
    popup->AddResult_MagicStone_5(addedStones[4]);
    const Ref<UI_IconCostume> icon = UI_IconCostume::Create(IconResCostume, made->_id, popup->Slot(0));
    popup->Slot(1)->SetParent(icon->Object(), Keep::LocalPlacement);
    icon->Object().SetAsFirstSibling();
    icon->Refresh();
    popup->InitCostume(OrgUpgradeItemData, made);
    popup->AddListenerOkButton({this, [this] { ShowItemUpgradeInfo(NormalUpgrade); }});
    // Levels from 4 up are announced in the chat, with id and level in the text: costume 101 at
    // level 4 gives "/101/4".
    if (made->lv > 3 && JChat::Instance)
        JChat::Instance->SendSystemMessaging(SystemChatCode::make_costume, Format("/{0}/{1}", made->cid, made->lv));
    CostumeData::Instance->HasUpdate = true;
    Lobby_EventViewHandler::RefreshInLobby();
}

// Goes through the four worn slots, hidden icons included: those with the given id are removed,
// the others redrawn.
void UI_Costume::RefreshEquippedIconSlot(const std::string& id) {
    for (const Ref<SceneObject>& slot : {SlotEquip_1, SlotEquip_2, SlotEquip_3, SlotEquip_4}) {
        for (const Ref<UI_IconCostume>& icon : slot->FindAllInChildren<UI_IconCostume>(Search::All)) {
            if (icon->_id == id)
                Destroy(icon->Object());
            else
                icon->Refresh();
        }
    }
}

void UI_Costume::RefreshResources() {
    UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::Stone);
}
