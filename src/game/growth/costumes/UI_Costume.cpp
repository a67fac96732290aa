/*
 * Runs the costume screen: the inventory of owned costumes, a preview hero with its worn slots,
 * two item panels and the switch to the making view. OnShow refreshes the state each time, and
 * FirstShow builds the hero, captions and handlers once. SelectedIcon holds the current choice,
 * which the item panels and EquipItem read, and CurHid names the hero whose equipment is queried.
 * Equipping changes CostumeData first, then the slot icon and the figure, and notes the hero in
 * ChangedHids so that OnHide can have it repacked elsewhere.
 */
#include "game/growth/costumes/UI_Costume.h"

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_Costume_ItemInfo.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/StagePreview.h"
#include "game/ui/widgets/layout/UI_SafeArea.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

COMPONENT(UI_Costume, Component, IconRes, IconResUpgrade, IconResCostume, ResUpgradePopup, Inven, ContentsInven,
          SlotChar, SlotEquip_1, SlotEquip_2, SlotEquip_3, SlotEquip_4, OrginRightTransform, TransformFirstInven,
          TransformEquipButton, TransformEnchantButton, TransformVerticalMenu, TransformHorizontalMenu,
          TransformFilterMenus, TransformButtons, RegionsLeft, RegionsRight, GridLayoutGroup, GridLayoutGroupUpgrade,
          ImageSlot, ImageSlot_Icon, ImageToggleStepIcon, ImageIconGrade_1, ImageIconGrade_2, ImageIconGrade_3,
          ImageIconGrade_4, ImageIconGrade_5, ImageIconGrade_6, ImageIconGrade_7, ImageIconPosNum, ItemInfo,
          ItemInfo_right, ObjHasUpgradable, ObjSpecialProduce, ObjTutorialEffect, ToggleAll, ToggleHead, ToggleArmor,
          ToggleWeapon, ToggleWing, ToggleStep_1, ToggleStep_2, ToggleStep_3, ButtonClose, ButtonHelp,
          ButtonCloseItemInfo, ButtonCloseItemInfo_right, ButtonCloseUpgrade, ButtonAllUpgrade,
          ButtonAllMaterialUpgrade, TextTransMenuName, TextTransAllUpgrade, TextTransAllUpgrade_Mat, TextTransFilterAll,
          TextTransFilterAllByUpgrade, TextTransStepSelect, TextTransNoCostume, TextTransButtonEnchant,
          TextTransButtonEquip, TextStep1, TextStep2, TextStep3, textInfoContents, ItemUpgradeInfo,
          ScrollViewTargetList, ScrollViewMaterialList, ContentsUpgrade, ContentsUpgrade_Material, NormalUpgradeLeft,
          ObjSample, ObjSlot, SlotUpgradeMain, SlotUpgradeSub_1, SlotUpgradeSub_2, SpecialUpgradeLeft,
          ObjMaterialSample, ObjMaterialSlot, SlotMaterialUpgradeMain, SlotMaterialUpgradeSub_Equip, ObjOrgMaterialSlot,
          MaterialList, MaterialAmoutList, ButtonUpgradeRun, TextUpgradeRunGold, TextUpgradeRunStone,
          ObjNeedStoneByUpgrade, ImageNormalBackground, ImageSampleBackground, SlotPreview, SlotPreviewUpgrade,
          UpgradeRightTransform, UpgradeToggleObj, ToggleSpecCheck, ToggleAll_Upgrade, ToggleHead_Upgrade,
          ToggleArmor_Upgrade, ToggleWeapon_Upgrade, ToggleWing_Upgrade, TextTransUpgradeDesc, TextTransNoMaterial,
          TextTransUpgradeExplain, TextTransSelectMaterialExplain, TextTransUpgradeSpecCheckToggle,
          TextTransButtonUpgradeRun, TextTransUpgradeMainSrc, TextTransMatUpgradeMainSrc, TextTransUpgradeSubSrc,
          TextTransMatUpgradeSubSrc, SampleTexts, DefaultCellSize, MinCellSize)

namespace {

constexpr int MainHero = JUser::MainHeroId;
// Both ends belong to the range. These costumes list every owned level, without the cap below.
constexpr int FirstTimedCostume = 80000, LastTimedCostume = 89999;
constexpr int LastListedLevel = 3; // a costume outside 80000 to 89999 lists its levels up to here
constexpr float HeroScale = 0.72f;
constexpr float LeftShare = 0.5f, LeftLeast = 640, VerticalMenusBelow = 639, SmallCellsBelow = 376;

// 0 is head, 1 armour, 2 weapon and 3 wing, the same numbers that the filter toggles use.
int PartOf(int cid) {
    return Tables::GetAsInt("costume", cid, "pos_num");
}

// A missing or unknown type name counts as normal, so the sorting of the inventory has a value for
// each row.
int TypeOf(int cid) {
    return int(TryParseEnum<CostumeType>(Tables::GetAsString("costume", cid, "type")).value_or(CostumeType::normal));
}

using Ui::Show;

} // namespace

void UI_Costume::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_costume", {this, [this] { RunBackKey(); }});
    addedStones.assign(5, 0);
}

// Brings the screen up to date with whatever changed while it was hidden. On the first showing
// there is no hero yet, so the block that dresses it is passed over and FirstShow does that work
// at the end.
void UI_Costume::OnShow() {
    // Each time.
    if (Hero) {
        Hero->UpdateCachedRemappedAttachment(false);
        SetEquippedIcon();
        SetEquipped();
    }
    // Read before ShowInventory, which places the tutorial pointer according to this quest.
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
    // Collects the heroes changed during one visit only; OnHide works through the list.
    ChangedHids.clear();
    ShowInventory(true);
    // The highlight goes off while the icon is still known; once the reference is dropped, nothing
    // here would find it again.
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    SelectedIcon = {};
    SelectedItemId = 0;
    SetNotifyObjects();
    SetPassiveText();
    SetInvenContents();
    // CloseScreen turns the lobby on again.
    if (UI_Lobby::Instance) UI_Lobby::Instance->Object().SetActive(false);

    // The exchange returns the old value, so this is true once in the life of the object.
    if (!std::exchange(isShownOnce, true)) FirstShow();
}

void UI_Costume::FirstShow() {
    if (JUser::Instance) JUser::Instance->SetMenuNotification(MenuNotificationType::COSTUME);
    FitLayout();
    // Has to be set before the figure is made and dressed, since the calls below look up equipment
    // by it.
    CurHid = MainHero;
    const Ref<Skeleton> figure = HeroFactory::MakeHeroSpineForUI(ToText(CurHid), SlotChar, HeroScale);
    Hero = figure->GetComponent<SpineRenderer>();
    Hero->Init();
    Hero->IsUI = true;
    figure->Play("idle", true);
    Hero->UpdateCachedRemappedAttachment(false);

    SetEquippedIcon();
    SetEquipped();
    InitTexts();
    InitUpgradeTexts();
    InitButtons();
    Common::JStat::SetHero(CurHid, false);
    Common::JStat::EquipAll(JEquipmentData::Instance->FindEquippedIdAll(CurHid), false);
    SetPassiveText();
    // OnShow filtered the inventory before CurHid was set here, so the filter runs again to hide
    // what this hero wears.
    UpdateIconEquipStateWithFilter("", false);
    const std::string lv = OrvikTrans::Str("Lv.");
    TextStep1->SetText(lv + "1");
    TextStep2->SetText(lv + "2");
    TextStep3->SetText(lv + "3");
}

void UI_Costume::OnHide() {
    // EquipItem and UnequipItem add a hero only if it is not listed yet, so each is repacked once
    // however often its costume changed.
    for (int hid : ChangedHids) {
        if (StagePreview::Instance) StagePreview::Instance->RepackHero(hid);
        if (UI_Lobby::Instance) UI_Lobby::Instance->RepackHero(hid);
    }
    if (ItemInfo) ItemInfo->ShowOffItemInfo(true);
    if (ItemInfo_right) ItemInfo_right->ShowOffItemInfo(true);
    if (const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance) {
        lobby->SetTutorial();
        lobby->SetUIButtonEnable();
    }
    UI_TopBar::UpdateValues();
    if (UI_TopBar::Instance) UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
}

// Watches for a new width, as after a resize or a turn of the device, and refits only then.
void UI_Costume::OnUpdate() {
    if (RegionsLeft.empty() || !RegionsLeft[0]->Parent()) return;
    const Ref<SceneObject> parent = RegionsLeft[0]->Parent();
    // An exact comparison is enough, because fittedWidth is a stored copy of this same reading.
    if (parent->Rect().Width() == fittedWidth) return;
    // The safe area first, so that the halves share what it leaves.
    if (const Ref<UI_SafeArea> safe = parent->GetComponent<UI_SafeArea>()) safe->SetSafeArea();
    FitLayout();
}

// Splits the width between the left and right regions, then picks the menu direction and the cell
// size from what is left on the right.
void UI_Costume::FitLayout() {
    if (RegionsLeft.empty()) return;
    const Ref<SceneObject> parent = RegionsLeft[0]->Parent();
    const float width = parent->Rect().Width(), height = RegionsLeft[0]->Rect().Height();
    // Stored here and not in OnUpdate, so that the first fit from FirstShow counts as well.
    fittedWidth = width;
    // The left side has a least width, so a narrow screen shrinks the right one. Width 1400 gives
    // 700 and 700: horizontal menus, default cells. Width 1200 gives 640 and 560: vertical menus,
    // default cells. Width 1000 gives 640 and 360: vertical menus, small cells.
    const float left = std::max(width * LeftShare, LeftLeast), right = width - left;
    for (const Ref<SceneObject>& region : RegionsLeft)
        region->Rect().SetSize({left, height});
    for (const Ref<SceneObject>& region : RegionsRight)
        region->Rect().SetSize({right, height});
    const Ref<SceneObject> menus = right < VerticalMenusBelow ? TransformVerticalMenu : TransformHorizontalMenu;
    // The filters and buttons exist once and move between the two holders. They are moved only
    // when the holder changes.
    if (TransformFilterMenus->Parent() != menus) TransformFilterMenus->SetParent(menus, Keep::LocalPlacement);
    if (TransformButtons->Parent() != menus) TransformButtons->SetParent(menus, Keep::LocalPlacement);
    TransformVerticalMenu->SetActive(menus == TransformVerticalMenu);
    TransformHorizontalMenu->SetActive(menus == TransformHorizontalMenu);
    const float cell = float(right < SmallCellsBelow ? MinCellSize : DefaultCellSize);
    GridLayoutGroup->SetCellSize({cell, cell});
    GridLayoutGroupUpgrade->SetCellSize({cell, cell});
}

void UI_Costume::InitTexts() {
    Ui::SetCaptions({
        {TextTransMenuName, "코스튬"},
        {TextTransAllUpgrade, "기본 제조"},
        {TextTransAllUpgrade_Mat, "특별 제조"},
        {TextTransFilterAll, "모두"},
        {TextTransFilterAllByUpgrade, "모두"},
        {TextTransStepSelect, "코스튬 선택"},
        {TextTransNoCostume, "코스튬을 제조해 주세요."},
        {TextTransButtonEnchant, "강화"},
        {TextTransButtonEquip, "착용"},
    });
}

// Adds to the handlers, so it may run only once; a second call would make each click act twice.
// FirstShow sees to that.
void UI_Costume::InitButtons() {
    ButtonCloseItemInfo->OnClick.Add({this, [this] { CloseItemInfo(); }});
    ButtonCloseItemInfo_right->OnClick.Add({this, [this] { CloseRightItemInfo(); }});
    // Steps back one stage at a time: a chosen making target is dropped first, and only the next
    // press leaves the making view.
    ButtonCloseUpgrade->OnClick.Add({this, [this] {
                                         Ui::ClickSound();
                                         if (SelectedUpgradeOrgIcon) return DeselectUpgradeOrgItem();
                                         BackToInventory();
                                     }});
    ButtonUpgradeRun->OnClick.Add({this, [this] { RunUpgrade(); }});
    ButtonAllUpgrade->OnClick.Add({this, [this] {
                                       Ui::ClickSound();
                                       ShowItemUpgradeInfo(true);
                                       SetNotifyObjects();
                                   }});
    ButtonAllMaterialUpgrade->OnClick.Add({this, [this] { OpenSpecialMaking(); }});
    InitFilterToggles();
    ToggleSpecCheck->OnValueChanged.Add({this, [this](bool on) { ToggleSpecChanged(on); }});
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    ButtonHelp->OnClick.Add({this, [] { OpenHelp(); }});
}

void UI_Costume::CloseItemInfo() {
    Ui::ClickSound();
    ClearSelectedItem();
    ItemInfo->ShowOffItemInfo(true);
    ItemInfo->ClearSelectedItem();
    // With a making target chosen, its list of materials has to stay as it is.
    if (!SelectedUpgradeOrgIcon) ShowMakingList();
}

// The costume that the material panel previewed comes off the hero again.
void UI_Costume::CloseRightItemInfo() {
    Ui::ClickSound();
    // Comes before the parts are put on again, the order that SelectItem and EquipItem keep too.
    if (Hero) Hero->UpdateCachedRemappedAttachment(false);
    SetEquipped();
    ClearSelectedItem();
    ItemInfo_right->ShowOffItemInfo(true);
    ItemInfo_right->ClearSelectedItem();
    if (!SelectedUpgradeOrgIcon) ShowMakingList();
}

// With no making target chosen, the whole list to choose one from.
void UI_Costume::ShowMakingList() {
    Show(TextTransSelectMaterialExplain, true);
    // When this changes the toggle, its handler runs, sets the making filter back to -1 and
    // refilters the list.
    ToggleAll_Upgrade->SetIsOn(true);
    Show(UpgradeToggleObj, false);
}

// Special making opens with the elite boss battles.
void UI_Costume::OpenSpecialMaking() {
    Ui::ClickSound();
    if (BossBattleData::Instance && BossBattleData::Instance->IsEliteOpened()) {
        // Set before SetNotifyObjects, which checks the same flag to decide whether the mark on
        // special making shows.
        JUser::Instance->SetMenuNotification(MenuNotificationType::COSTUME_SPECAIL);
        SetNotifyObjects();
        ShowItemUpgradeInfo(false);
        Show(ButtonUpgradeRun, true);
    } else if (JSimpleMessage::Instance) {
        JSimpleMessage::Instance->ShowMessageToCenter(
            OrvikTrans::Str("어려움 {0}챕터 클리어 시 해금", BossBattleData::UnlockEliteHardChapter));
    }
}

// The part filters of the inventory sound only when turned on; those of the making list on every change.
void UI_Costume::InitFilterToggles() {
    // -1 lets all parts through; the other numbers are compared with the part that PartOf reads
    // from the table.
    const std::pair<Ref<Toggle>, int> filters[] = {
        {ToggleAll, -1}, {ToggleHead, 0}, {ToggleArmor, 1}, {ToggleWeapon, 2}, {ToggleWing, 3}};
    for (const auto& [toggle, part] : filters) {
        // The lambda copies `part`, because the local array is gone by the time a toggle changes.
        toggle->OnValueChanged.Add({this, [this, part](bool on) {
                                        if (on) Ui::ClickSound();
                                        SelectedToggle = part;
                                        UpdateIconEquipStateWithFilter("", false);
                                    }});
    }
    const std::pair<Ref<Toggle>, int> upgradeFilters[] = {{ToggleAll_Upgrade, -1},
                                                          {ToggleHead_Upgrade, 0},
                                                          {ToggleArmor_Upgrade, 1},
                                                          {ToggleWeapon_Upgrade, 2},
                                                          {ToggleWing_Upgrade, 3}};
    for (const auto& [toggle, part] : upgradeFilters) {
        toggle->OnValueChanged.Add({this, [this, part] {
                                        Ui::ClickSound();
                                        SelectedToggleByUpgrade = part;
                                        UpdateIconEquipStateWithFilter("", true);
                                    }});
    }
}

// An open panel closes first, then the making view, then the screen.
void UI_Costume::Close() {
    Ui::ClickSound();
    // Presses the panel's button rather than hiding the panel, so that the handler also clears the
    // selection and undresses the preview.
    if (ItemInfo_right->Object().IsActive()) return ButtonCloseItemInfo_right->OnClick();
    if (ItemInfo->Object().IsActive()) return ButtonCloseItemInfo->OnClick();
    if (!ItemUpgradeInfo->IsActive()) return CloseScreen();
    BackToInventory();
}

void UI_Costume::OpenHelp() {
    const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance;
    // The help page's template belongs to the lobby's main screen, so without that screen there is
    // nothing to open.
    if (!lobby) return;
    const Ref<SceneObject> page = Instantiate(lobby->ResPopupLobbyInfo, UI_RootFront::Root);
    if (const Ref<UI_LobbyInfo> info = page->GetComponent<UI_LobbyInfo>()) info->Init(InfoIndex::COSTUME);
}

void UI_Costume::CloseScreen() {
    // The lobby comes back before this screen goes off, so it is already active when OnHide
    // repacks its heroes.
    if (UI_Lobby::Instance) UI_Lobby::Instance->Object().SetActive(true);
    Object().SetActive(false);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
}

void UI_Costume::BackToInventory() {
    // Rebuilds the icons before showing them, so costumes made in the meantime are listed.
    SetInvenContents();
    ShowInventory(false);
    TextTransMenuName->SetText(OrvikTrans::Str("코스튬"));
}

// Goes through the same stages as Close, by pressing the button of the topmost one. In the making
// view it uses ButtonCloseUpgrade, so a chosen making target is dropped first and a second press
// is needed to leave, whereas Close goes straight back to the inventory.
void UI_Costume::RunBackKey() {
    if (ItemInfo_right->Object().IsActive()) return ItemInfo_right->ButtonCloseItemInfo->OnClick();
    if (ItemInfo->Object().IsActive()) return ButtonCloseItemInfo->OnClick();
    if (ItemUpgradeInfo->IsActive()) return ButtonCloseUpgrade->OnClick();
    ButtonClose->OnClick();
}

void UI_Costume::ShowInventory(bool closeItemInfo) {
    Show(Inven, true);
    if (closeItemInfo) {
        // Puts the tutorial pointer at its first step. False leaves the hero's look alone, which
        // OnShow takes care of itself.
        ShowOffItemInfo(false);
        ItemInfo_right->ShowOffItemInfo(true);
    }
    Show(ItemUpgradeInfo, false);
}

// Returns to the state without an open item: the pointer goes back to step 1 and, with
// `updateHero`, the hero wears its real costume again instead of a preview.
void UI_Costume::ShowOffItemInfo(bool updateHero) {
    if (!CostumeData::Instance) return;
    SetTutorialEffect(1);
    if (updateHero && Hero) {
        Hero->UpdateCachedRemappedAttachment(false);
        SetHeroEquipAll();
    }
}

// Opens one of the two item panels on SelectedIcon, so the caller has to set that first, as
// SelectItem does. The panel is given its icon, then filled, and shown last.
void UI_Costume::ShowItemInfo(bool right, bool) {
    const Ref<UI_Costume_ItemInfo> panel = right ? ItemInfo_right : ItemInfo;
    if (right)
        panel->Object().SetParent(OrginRightTransform, Keep::LocalPlacement);
    else if (Hero)
        Hero->Object().SetParent(SlotChar, Keep::LocalPlacement);
    panel->InitItemInfo(this, SelectedIcon);
    panel->SetItemInfo(false, false);
    SetTutorialEffect(2);
    panel->ShowItemInfo(true, true, true, true, false);
}

void UI_Costume::ClearSelectedItem() {
    SelectedItemId = 0;
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    // If the reference stayed, the next click on this icon would count as a second click in
    // SelectItem and close the panel instead of opening it.
    SelectedIcon = {};
    UI_TopBar::SetStoneObj(false, -1);
}

// Slots are numbered one above the parts: a weapon, part 2, goes to SlotEquip_3. Part 0 and any
// value outside 1 to 3 take SlotEquip_1.
Ref<SceneObject> UI_Costume::GetTargetSlot(int cid) const {
    switch (PartOf(cid)) {
    case 1: return SlotEquip_2;
    case 2: return SlotEquip_3;
    case 3: return SlotEquip_4;
    default: return SlotEquip_1;
    }
}

Ref<SceneObject> UI_Costume::GetTargetSlot(const std::string& id) const {
    return GetTargetSlot(TryParseInt(id).value_or(0));
}

// False only when the costume is worn at exactly this level, so one worn at level 1 can still be
// equipped at level 2. An owner of 0 means that nobody wears it. An unknown id also gives true,
// which is why EquipItem looks the costume up before it uses it.
bool UI_Costume::IsEnableToEquip(const std::string& id, int level, const Ref<SceneObject>&) const {
    const Shared<CostumeEquipData> costume = CostumeData::Instance->Find(id);
    return !(costume && costume->owner != 0 && costume->step == level);
}

// Ends the guidance only if the given quest is the one being guided; another id changes nothing.
void UI_Costume::RemoveCurNewbieQid(int qid) {
    if (qid != CurNewbieQid) return;
    CurNewbieQid = 0;
    Show(ObjTutorialEffect, false);
}

void UI_Costume::SetCurNewbidQid() {
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
}

// Moves the single tutorial pointer: step 1 to the first inventory place, step 2 to the equip or
// enchant button depending on the quest, step 3 to the close button. Any other step ends the
// guidance. A CurNewbieQid of 0 means no guidance until the quest is read again.
void UI_Costume::SetTutorialEffect(int step) {
    const bool guided = CurNewbieQid == BeginnerQuests::WearItem || CurNewbieQid == BeginnerQuests::Enchant;
    const auto pointAt = [this](const Ref<SceneObject>& anchor) {
        ObjTutorialEffect->SetParent(anchor, Keep::LocalPlacement);
        // The change of parent keeps the local placement, so the offset is zeroed to put the
        // pointer right on its anchor.
        ObjTutorialEffect->SetLocalPosition({});
        ObjTutorialEffect->SetActive(true);
    };
    switch (step) {
    case 1:
        if (guided)
            pointAt(TransformFirstInven);
        else
            Show(ObjTutorialEffect, false);
        return;
    case 2:
        if (CurNewbieQid == BeginnerQuests::WearItem)
            pointAt(TransformEquipButton);
        else if (CurNewbieQid == BeginnerQuests::Enchant)
            pointAt(TransformEnchantButton);
        else
            Show(ObjTutorialEffect, false);
        return;
    case 3:
        if (!guided) return;
        pointAt(ButtonClose->Object());
        // With the quest forgotten, a later step 1 hides the pointer instead of starting the tour
        // over.
        CurNewbieQid = 0;
        return;
    default: CurNewbieQid = 0; Show(ObjTutorialEffect, false);
    }
}

// Brings the inventory in line with the owned costumes, one icon for each listed level. Existing
// icons are reused where the id matches, missing ones are made, and those left among the
// candidates are destroyed. Sorting and filtering follow, once the set of icons is final.
void UI_Costume::SetInvenContents() {
    std::vector<Ref<UI_IconCostume>> candidates = ContentsInven->FindAllInChildren<UI_IconCostume>(Search::All);
    int position = 0;
    const CostumeData& costumes = *CostumeData::Instance;
    for (const TableRow& row : Tables::Get("costume")) {
        const std::string key = row.Key();
        const int cid = ParseInt(key);
        const Shared<CostumeEquipData> owned = costumes.Find(cid);
        // A costume can have an entry and still be at level 0, which counts as not owned.
        if (!owned || owned->lv < 1) continue;
        // A costume owned at level 5 lists min(5, 3) = 3 levels; with an id of 80001 it lists all
        // 5.
        const int levels =
            cid >= FirstTimedCostume && cid <= LastTimedCostume ? owned->lv : std::min(owned->lv, LastListedLevel);
        for (int k = 1; k <= levels; ++k) {
            // The match is by id alone, and each icon found leaves the candidates, so it serves
            // once. If levels 1 and 2 have icons and the costume has risen to 3, k = 1 and k = 2
            // use up the old ones and k = 3 makes a new icon with level 3.
            const auto found = std::find_if(candidates.begin(), candidates.end(),
                                            [&](const Ref<UI_IconCostume>& icon) { return icon->_id == key; });
            Ref<UI_IconCostume> icon;
            if (found == candidates.end()) {
                icon = Instantiate(IconResCostume, ContentsInven);
                // Id, level and costume are filled in before Refresh, so that the icon has its
                // data when it is drawn.
                icon->_id = key;
                icon->Lv = k;
                icon->Cid = cid;
                icon->SetCallback({this, [this](const Ref<UI_IconCostume>& clicked) { SelectItem(clicked); }});
                icon->Refresh();
            } else {
                icon = *found;
                candidates.erase(found);
                icon->Refresh();
            }
            icon->Object().SetSiblingIndex(position + k - 1);
        }
        position += levels;
    }
    for (const Ref<UI_IconCostume>& leftover : candidates)
        Destroy(leftover->Object());

    std::vector<Ref<UI_IconCostume>> icons = ContentsInven->FindAllInChildren<UI_IconCostume>(Search::All);
    // A destroyed icon may still turn up in this second search, so the leftovers are taken out by
    // hand before sorting.
    std::erase_if(icons, [&](const Ref<UI_IconCostume>& icon) {
        return std::find(candidates.begin(), candidates.end(), icon) != candidates.end();
    });
    // Higher levels come first, then higher types, then lower ids. Level 3 of costume 20 therefore
    // stands before level 1 of costume 10.
    std::stable_sort(icons.begin(), icons.end(), [](const Ref<UI_IconCostume>& a, const Ref<UI_IconCostume>& b) {
        if (a->Lv != b->Lv) return a->Lv > b->Lv;
        if (TypeOf(a->Cid) != TypeOf(b->Cid)) return TypeOf(a->Cid) > TypeOf(b->Cid);
        return a->Cid < b->Cid;
    });
    // Replaces the provisional places given while the icons were being collected.
    for (int i = 0; i < Count(icons); ++i)
        icons[i]->Object().SetSiblingIndex(i);
    Show(TextTransNoCostume, false);
    if (Hero) {
        Hero->Object().SetParent(SlotChar, Keep::LocalPlacement);
        SetEquipped();
    }
    // The icons made just now follow the part chosen, as the kept ones do.
    UpdateIconEquipStateWithFilter("", false);
}

// Shows the icons of the chosen part, in the making list with `upgrade` and in the inventory
// without it. The inventory also leaves out what the current hero wears, since that is on view in
// the slots.
void UI_Costume::UpdateIconEquipStateWithFilter(const std::string&, bool upgrade) {
    const Ref<SceneObject> holder = upgrade ? ContentsUpgrade : ContentsInven;
    const std::vector<std::string> worn = CostumeData::Instance->FindEquippedIdAll(CurHid);
    const int filter = upgrade ? SelectedToggleByUpgrade : SelectedToggle;
    // Hidden icons must be visited too, or one that was filtered out once would not come back.
    for (const Ref<UI_IconCostume>& icon : holder->FindAllInChildren<UI_IconCostume>(Search::All)) {
        const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(icon->Cid);
        // Only the worn level is hidden: a costume worn at level 2 still lists levels 1 and 3.
        if (!upgrade && owned && Contains(worn, ToText(icon->Cid)) && owned->step == icon->Lv) {
            icon->Object().SetActive(false);
            continue;
        }
        icon->Object().SetActive(filter < 0 || filter == PartOf(icon->Cid));
    }
}

// Puts every slot back to its empty look, then draws the worn equipment over it. Without the
// reset, a piece that was taken off would leave its picture behind.
void UI_Costume::SetEquippedIcon() {
    for (const Ref<Image>& icon : ImageSlot_Icon)
        icon->Object().SetActive(false);
    for (int i = 0; i < Count(ImageSlot) && i < Count(ImageIconPosNum); ++i)
        ImageSlot[i]->SetSprite(ImageIconPosNum[i]);
    const Sprite grades[] = {ImageIconGrade_1, ImageIconGrade_2, ImageIconGrade_3, ImageIconGrade_4,
                             ImageIconGrade_5, ImageIconGrade_6, ImageIconGrade_7};
    for (const Shared<EquipData>& piece : JEquipmentData::Instance->FindEquippedAll(CurHid == 0 ? MainHero : CurHid)) {
        const int part = Tables::GetAsInt("equipment", piece->eid, "pos_num");
        // Equipment can have parts beyond the four shown here; those are passed over, as is a part
        // without a slot image.
        if (part < 0 || part > 3 || part >= Count(ImageSlot)) continue;
        // Grades count from 1 and the array from 0, so grade 3 takes grades[2]. A grade outside 1
        // to 7 keeps the empty slot's picture.
        if (piece->grade >= 1 && piece->grade <= 7) ImageSlot[part]->SetSprite(grades[piece->grade - 1]);
        const std::string name =
            Tables::GetAsString("parts", Common::EquipmentInfo::EidToPartsId(piece->eid, piece->grade), "res_icon");
        // An "x" in the table stands for no icon, so nothing is loaded for it.
        if (name == "x") {
            ImageSlot_Icon[part]->Object().SetActive(false);
        } else {
            ImageSlot_Icon[part]->Object().SetActive(true);
            ImageSlot_Icon[part]->SetSprite(JPreloader::Instance->GetEquipIcon(name));
        }
    }
}

// Shows a costume in its slot. The slot's icon is made on first use and refilled afterwards, so
// its callback is added only once, and a click on it selects the worn costume as a click in the
// inventory does.
void UI_Costume::IconToSlot(const Shared<CostumeEquipData>& costume, const Ref<SceneObject>& slot) {
    Ref<UI_IconCostume> icon;
    if (slot->ChildCount() > 0) icon = slot->Children().front()->GetComponent<UI_IconCostume>();
    if (!icon) {
        icon = Instantiate(IconResCostume, slot);
        icon->SetCallback({this, [this](const Ref<UI_IconCostume>& clicked) { SelectItem(clicked); }});
    }
    icon->_id = costume->_id;
    icon->Cid = costume->cid;
    // The slot shows the level being worn, which can be lower than the level owned.
    icon->Lv = costume->step;
    icon->SkipSubImages = true;
    icon->Refresh();
}

void UI_Costume::SetEquipped() {
    SetHeroEquipAll();
    for (const Shared<CostumeEquipData>& costume : CostumeData::Instance->FindEquippedAll(CurHid))
        IconToSlot(costume, GetTargetSlot(costume->cid));
}

void UI_Costume::SetHeroEquipAll() {
    if (!Hero) return;
    const std::vector<int> parts = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(CurHid);
    // Both arguments are the worn parts here; SelectItem passes the trial parts first and the worn
    // ones second.
    Hero->EquipAll(parts, parts);
}

// A first click highlights the icon, opens the right panel and tries the costume on the hero. A
// click on the icon already chosen closes the panel again.
void UI_Costume::SelectItem(const Ref<UI_IconCostume>& icon) {
    if (icon == SelectedIcon) {
        // The button's handler also takes the trial costume off the hero.
        ButtonCloseItemInfo_right->OnClick();
        ClearSelectedItem();
        return;
    }
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    if (icon->ImageSelected) icon->ImageSelected->SetActive(true);
    icon->RemoveNewState();
    // Set before ShowItemInfo, which hands SelectedIcon to the panel.
    SelectedIcon = icon;
    SelectedItemId = icon->Cid;
    ShowItemInfo(true, true);
    if (!Hero) return;
    Hero->UpdateCachedRemappedAttachment(false);
    const std::vector<int> parts = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(CurHid);
    // A trial only: nothing is saved here, and closing the panel puts the worn parts back.
    Hero->EquipAll(CostumeData::Instance->EquipTemp(icon->_id, icon->Lv, false), parts);
}

// Equips the costume at the level of the selected icon, or at level 1 with none selected. If it is
// already worn at that level, the change is skipped, but the state is still saved and the callback
// still runs.
void UI_Costume::EquipItem(const std::string& id, int cid, const Action<>& callback) {
    const Ref<SceneObject> slot = GetTargetSlot(cid);
    const int level = SelectedIcon ? SelectedIcon->Lv : 1;
    if (IsEnableToEquip(id, level)) {
        if (const Shared<CostumeEquipData> costume = CostumeData::Instance->Find(id)) {
            // Set before Equip and IconToSlot, as the slot's icon takes its level from `step`.
            costume->step = std::min(level, CostumeData::MAX_LEVEL);
            CostumeData::Instance->Equip(id, CurHid);
            IconToSlot(costume, slot);
            if (Hero) Hero->UpdateCachedRemappedAttachment(false);
            SetHeroEquipAll();
            if (!Contains(ChangedHids, CurHid)) ChangedHids.push_back(CurHid);
        }
    }
    CostumeData::Instance->SaveEquipmentState();
    // Runs after the save, so the callback meets the finished state.
    if (callback) callback();
}

// An unknown id gives false, with nothing changed or saved.
bool UI_Costume::UnequipItem(const std::string& id) {
    if (!CostumeData::Instance->Find(id)) return false;
    CostumeData::Instance->Unequip(id);
    if (Hero) Hero->UpdateCachedRemappedAttachment(false);
    SetHeroEquipAll();
    if (!Contains(ChangedHids, CurHid)) ChangedHids.push_back(CurHid);
    CostumeData::Instance->SaveEquipmentState();
    return true;
}

// Sums the passive effects of all costumes in the list, worn or not, into one total for each
// option, and writes a line for each total.
void UI_Costume::SetPassiveText() {
    OrderedMap<int, float> totals;
    for (const Shared<CostumeEquipData>& costume : CostumeData::Instance->CostumesList) {
        for (int t = 1; t <= CostumeData::MAX_LEVEL; ++t) {
            // Each level reached adds its own effect: a costume at level 2 counts passive_op_1 and
            // passive_op_2.
            if (costume->lv < t) continue;
            const std::string cell = Tables::GetAsString("costume", costume->cid, Format("passive_op_{0}", t));
            // An "x" or an empty cell ends this costume's effects, while a cell that reads as 0 is
            // only skipped and higher levels still count.
            if (cell == "x" || cell.empty()) break;
            const int option = TryParseInt(cell).value_or(0);
            if (option == 0) continue;
            // A new option starts at 0. Two costumes that give the same option 1.5 and 2 end up as
            // one total of 3.5.
            totals[option] +=
                Tables::GetAsFloat("option", option, Format("value_{0}", CostumeData::GetTargetEquipGrade(t, true)));
        }
    }
    std::string text = OrvikTrans::Str("패시브 효과 전체 합산") + "\n";
    // The option's description is itself a translation key, whose placeholder takes the total with
    // one decimal.
    for (const auto& [option, total] : totals)
        text += OrvikTrans::Str(Tables::GetAsString("option", option, "t_desc"), Format("{0:N1}", total)) + "\n";
    textInfoContents->SetText(text);
}

void UI_Costume::RefreshStat(bool) {
    SetPassiveText();
}

void UI_Costume::SetNotifyObjects() {
    CostumeData& costumes = *CostumeData::Instance;
    bool upgradable = costumes.HasEnableToUpgradeItem();
    // Until this option is set, the mark shows even with nothing to upgrade. It is set on the
    // spot, so the next call goes by the upgrade check alone.
    if (!upgradable && !JOption::Instance->Option.IsFirstCosumeFour) {
        JOption::Instance->Option.IsFirstCosumeFour = true;
        upgradable = true;
    }
    Show(ObjHasUpgradable, upgradable);
    const JUser& user = *JUser::Instance;
    // Shown from the moment the hard chapter is reached until the player has opened special
    // making, which sets the notification.
    Show(ObjSpecialProduce, !user.CheckMenuNotification(MenuNotificationType::COSTUME_SPECAIL) &&
                                user.MaxStage_Hard >= BossBattleData::UnlockEliteHardChapter);
}

// Sets the three level toggles for a costume owned at level `lv`, or hides them for making. At
// level 2 the first two can be used, the third is dimmed to half, and with `includeOn` the second
// is on.
void UI_Costume::SetCostumeStepToggle(int lv, bool isUpgrade, bool includeOn) {
    const Ref<Toggle> toggles[] = {ToggleStep_1, ToggleStep_2, ToggleStep_3};
    for (const Ref<Toggle>& toggle : toggles)
        toggle->Object().SetActive(!isUpgrade);
    if (isUpgrade) return;
    for (int k = 1; k <= 3; ++k) {
        const Ref<Toggle>& toggle = toggles[k - 1];
        toggle->Interactable = lv >= k;
        // Silent, so that no handler takes this for a click. The third toggle also stands for
        // higher levels: at level 5, a plain lv == k would turn none of them on.
        if (includeOn) toggle->SetIsOnSilently(k == 3 ? lv >= 3 : lv == k);
        const float c = toggle->Interactable ? 1.0f : 0.5f;
        // The list of icons may be shorter than the three toggles.
        if (k - 1 < Count(ImageToggleStepIcon)) ImageToggleStepIcon[k - 1]->Color = {c, c, c, 1};
    }
}

void UI_Costume::SetCostumeStepIcon(int cid) {
    for (int i = 0; i < Count(ImageToggleStepIcon); ++i) {
        // The icons count from 0 and the levels from 1, so the first icon shows level 1.
        const std::string name = Tables::GetAsString("parts", CostumeData::EidToPartsId(cid, i + 1), "res_icon");
        ImageToggleStepIcon[i]->SetSprite(JPreloader::Instance->GetEquipIcon(name));
    }
}

// Finds the slot by the part of the selected costume and reads the id from the icon in it, not
// from CostumeData. The result is empty if the slot holds no such icon.
std::string UI_Costume::GetEquippedIDByEquipType() const {
    const Ref<SceneObject> slot = GetTargetSlot(SelectedItemId);
    for (const Ref<SceneObject>& child : slot->Children())
        if (const Ref<UI_IconEquipment> icon = child->GetComponent<UI_IconEquipment>()) return icon->_id;
    return "";
}
