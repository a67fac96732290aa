// The equipment screen's frame: its tabs, the hero and worn slots, the resources, the tutorial marks and closing.
#include "game/equipment/UI_Equipment.h"

#include "base/Log.h"
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/equipment/UI_Equipment_Auto_Upgrade.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/equipment/workshop/UI_PageEquipReset.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/JLog.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/StagePreview.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

// Drives the equipment screen through its life: each show resets the per-show state and then
// either builds the screen once or re-applies the saved preset, and hiding hands the changes to
// the lobby. The first show makes the hero figure, wires the controls, hosts the pages and
// restores the presets, in that order. From then on the buttons run steps that mostly end in
// SwitchTab, which keeps CurTab, the left regions and the workshop pages in agreement. CurTab also
// decides what the back key and the close button do. A field marked OPTIONAL here may be an empty
// reference and is tested before use.
COMPONENT(UI_Equipment, Component, DefaultCellSize, MinCellSize, IconRes, OPTIONAL(IconResUpgrade),
          OPTIONAL(ResUpgradePopup), OPTIONAL(ResAutoUpgrade), ColorUp, ColorDown, ColorNormal, Inven,
          OPTIONAL(ItemUpgradeInfo), OPTIONAL(ItemDisassembleInfo), ItemOptionChangeInfo, OPTIONAL(ItemAwakenInfo),
          ContentsInven, OPTIONAL(ContentsUpgrade), OPTIONAL(ContentsDisassemble), ContentsOptionChange, ItemInfo,
          ItemInfo_right, OrginRightTransform, SlotEquip_1, SlotEquip_2, SlotEquip_3, SlotEquip_4, SlotEquip_5,
          SlotEquip_6, SlotList, SlotChar, OPTIONAL(SlotCanvas), EquipPages, OPTIONAL(ItemResetObj), RegionsLeft,
          RegionsRight, OPTIONAL(RegionLeftInCharInfo), OPTIONAL(RegionRightInCharInfo), TransformVerticalMenu,
          TransformHorizontalMenu, TransformFilterMenus, TransformButtons, GridLayoutGroup,
          OPTIONAL(GridLayoutGroupUpgrade), OPTIONAL(GridLayoutGroupDisassemble), TransformFirstInven,
          TransformEquipButton, TransformEnchantButton, ButtonCloseTutorialObj, ButtonAllUpgradeTutorialObj,
          ObjHasUpgradable, TextTransStatPower, TextTransStatHP, TextTransStatCri, TextTransStatCriDamage,
          TextTransStatSpeed, TextTransStatDef, TextTransStatAtkSpeed, TextTransStatEvasion, TextTransMenuName,
          TextTransAllUpgrade, OPTIONAL(TextTransButtonUpgrade), OPTIONAL(TextTransAllDisassemble),
          OPTIONAL(TextTransButtonReset), OPTIONAL(TextTransButtonReset_2), OPTIONAL(TextTransButtonDisassembleAll),
          TextTransFilterAll, OPTIONAL(TextTransButtonEnchant), OPTIONAL(TextTransButtonEquip),
          OPTIONAL(TextTransButtonCompare), TextTransOptionChangeTitle, TextTransOptionChangeDesc,
          TextTransButtonOptionChange, TextTransButtonChange, TextTransButtonMythicOptionChange, TextTransStayDesc,
          TextTransStayButton, TextTransChangeDesc, TextTransChangeButton, TextTransNoEquipment,
          OPTIONAL(TextTransButtonAwaken), TextTransPresetTitle, ButtonClose, ButtonCloseItemInfo,
          ButtonCloseItemInfo_right, OPTIONAL(ButtonUpgrade), ButtonAllUpgrade, OPTIONAL(ButtonAllDisassemble),
          OPTIONAL(ButtonAwaken), OPTIONAL(ButtonReset), OPTIONAL(ButtonReset_2), ButtonOptionChange,
          ButtonCloseOptionChange, ButtonOptionChangeRun, ButtonMythicOptionChangeRun, ButtonOptionResultStay,
          ButtonOptionResultChange, ButtonSetPresetName, OPTIONAL(ButtonEnchant), ButtonCompare, DropdownInvenSort,
          ToggleAll, ToggleHead, ToggleArmor, ToggleWeapon, ToggleWing, ToggleRing, PresetToggles, TextValuePower,
          TextValueHp, TextValueCri, TextValueCriDamage, TextValueSpeed, TextValueDef, TextValueAtkSpeed,
          TextValueEvasion, OPTIONAL(ImagePowerUp), OPTIONAL(ImagePowerDown), OPTIONAL(ImagePowerEmpty),
          OPTIONAL(ImagePowerFocused), OPTIONAL(PowerEmptyFocused), OPTIONAL(ImageHpUp), OPTIONAL(ImageHpDown),
          OPTIONAL(ImageHpEmpty), OPTIONAL(ImageHpFocused), OPTIONAL(HpEmptyFocused), OPTIONAL(ImageCriUp),
          OPTIONAL(ImageCriDown), OPTIONAL(ImageCriEmpty), OPTIONAL(ImageCriFocused), OPTIONAL(CriEmptyFocused),
          OPTIONAL(ImageCriDamageUp), OPTIONAL(ImageCriDamageDown), OPTIONAL(ImageCriDamageEmpty),
          OPTIONAL(ImageCriDamageFocused), OPTIONAL(CriDamageEmptyFocused), OPTIONAL(ImageSpeedUp),
          OPTIONAL(ImageSpeedDown), OPTIONAL(ImageSpeedEmpty), OPTIONAL(ImageSpeedFocused), OPTIONAL(SpeedEmptyFocused),
          OPTIONAL(ImageDefUp), OPTIONAL(ImageDefDown), OPTIONAL(ImageDefEmpty), OPTIONAL(ImageDefFocused),
          OPTIONAL(DefEmptyFocused), OPTIONAL(ImageAtkSpeedUp), OPTIONAL(ImageAtkSpeedDown),
          OPTIONAL(ImageAtkSpeedEmpty), OPTIONAL(ImageAtkSpeedFocused), OPTIONAL(AtkSpeedEmptyFocused),
          OPTIONAL(ImageEvasionUp), OPTIONAL(ImageEvasionDown), OPTIONAL(ImageEvasionEmpty),
          OPTIONAL(ImageEvasionFocused), OPTIONAL(EvasionEmptyFocused), SlotOptionStay, SlotOptionChange,
          ResTextSubTitle, ResTextSubDesc, TextSelectEquipSubTitle, TextSelectEquipSubDesc, TextSelectEquipSubGrade,
          TextChangeEquipSubTitle, TextChangeEquipSubDesc, TextChangeEquipSubGrade, TextSelectMythicEquipSubTitle,
          TextSelectMythicEquipSubDesc, TextSelectMythicEquipSubGrade, TextChangeMythicEquipSubTitle,
          TextChangeMythicEquipSubDesc, TextChangeMythicEquipSubGrade, TextOptionChangeStone_Head,
          TextOptionChangeStone_Armor, TextOptionChangeStone_Weapon, TextOptionChangeStone_Wing,
          TextOptionChangeStone_Ring, TextOptionChangeDia, ObjOptionChangeStone_Head, ObjOptionChangeStone_Armor,
          ObjOptionChangeStone_Weapon, ObjOptionChangeStone_Wing, ObjOptionChangeStone_Ring, ObjOptionChangeDia,
          ObjSelectButtonGroup, ObjStayButtonGroup, ObjChangeGroup, OPTIONAL(TextTransOptionChangeDescView))

namespace {

constexpr float FingerScale = 0.8f;
constexpr int FirstUpgradeQuest = 91201;

// Dereferences the instance without a test, so code that can run while the data is absent, such as
// OnHide and SetNotifyObjects, checks JEquipmentData::Instance first.
JEquipmentData& Items() {
    return *JEquipmentData::Instance;
}

using Ui::ClickSound;
using Ui::SetText;
using Ui::Show;

// Returns a reference, so a write through it changes the live options; it lasts beyond the session
// only after JOption's Save, as the sort dropdown does.
OptionData& Options() {
    return JOption::Instance->Option;
}

// The index as stored, with no range check. Callers clamp it to the list they are about to read.
int SelectedPreset() {
    return Options().equippedPresetIdx;
}

} // namespace

// ---- The frame ----

void UI_Equipment::OnCreate() {
    // Attached once at creation rather than on each show, so the handler is not added again every
    // time the screen opens.
    UI_BackKey::Attach(*this, "ui_equipment", {this, [this] { RunBackKey(); }});
}

// The steps before the branch run on every show and leave the inventory tab open with nothing
// selected. Only then does the screen either build itself or, when it was built before, load the
// saved preset again.
void UI_Equipment::OnShow() {
    // Each show.
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
    // OnHide repacks every hero in this list, so ids left over from an earlier show would be
    // repacked again for nothing.
    ChangedHids.clear();
    ShowInventory(true);
    // The mark goes off while the icon can still be reached; once the reference is dropped below,
    // nothing here could find the icon to unmark it.
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    SelectedIcon = {};
    SelectedItemId.clear();
    SetNotifyObjects();
    RefreshStat(false);
    SetInvenContents();
    // The lobby stays inactive as long as this screen is open. Close turns it on again when it
    // leaves from the inventory tab.
    if (UI_Lobby::Instance) UI_Lobby::Instance->Object().SetActive(false);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->IsEquipGradeUp = true;

    if (!IsFirstInstance) {
        // The worn icons of the last show are removed first, because switching to the preset below
        // fills the slots afresh.
        DestroyAllSlot();
        // All toggles go off without telling their listeners. The saved preset's toggle then
        // really changes from off to on, even when it was the one lit at the last close.
        for (const Ref<Toggle>& toggle : PresetToggles)
            toggle->SetIsOnSilently(false);
        // Keeps a stored index inside the toggle list: with five toggles, a stored 9 becomes 4 and
        // a stored -1 becomes 0.
        const int preset = Clamp(SelectedPreset(), 0, int(PresetToggles.size()) - 1);
        PresetToggles.at(preset)->SetIsOn(true);
        // Runs the listener from WirePresets by hand, so the preset is loaded through SwitchPreset
        // just as after a tap.
        PresetToggles.at(preset)->OnValueChanged(true);
    } else {
        ShowFirstTime();
    }
}

// Must run once per instance: WireControls adds listeners, and a second pass would make each
// button act twice. The flag is cleared at the top, which also lets OnUpdate lay the screen out
// from now on.
void UI_Equipment::ShowFirstTime() {
    IsFirstInstance = false;
    Layout();
    if (SlotCanvas) Canvas::SortAlone(*SlotCanvas, 10);
    if (JUser::Instance) JUser::Instance->SetMenuNotification(MenuNotificationType::EQUIPMENT);
    // The screen opens on the main hero. The figure, the stats and the search for equipped ids
    // below all use this id, so it has to be set before them.
    CurHid = JUser::MainHeroId;
    const Ref<Skeleton> figure = HeroFactory::MakeHeroSpineForUI(ToText(CurHid), SlotChar, 1);
    Hero = figure->GetComponent<SpineRenderer>();
    Hero->IsUI = true;
    Hero->Init();
    figure->Play("idle", true);
    Hero->UpdateCachedRemappedAttachment(true);
    SetEquipped();
    InitTransTexts();
    SetButtonCompare();
    WireControls();
    HostPages();
    // The stats are pointed at the hero before any equipment is added to them; EquipAll further
    // down names only the items, not the hero.
    Common::JStat::SetHero(CurHid);

    // A failure to restore does not stop the screen from opening. Its price is high, though: any
    // std::exception that leaves RestorePresets wipes the local equipment and pet data and starts
    // again on the first preset. An exception thrown inside it is therefore no way to report a
    // small problem.
    try {
        RestorePresets();
    } catch (const std::exception& error) {
        Log::Warning(Format("the presets are rebuilt: {0}", error.what()));
        Items().DeleteLocalDataAll();
        if (PetData::Instance) PetData::Instance->DeleteLocalDataAll();
        StartOnFirstPreset();
    }
    // Read only after the block above, so that a preset chosen while restoring or starting afresh
    // is the one that counts.
    const int preset = Clamp(SelectedPreset(), 0, int(PresetToggles.size()) - 1);
    PresetToggles.at(preset)->SetIsOn(true);
    // Taken off and then put on, in this order, so the preset ends with its pet items worn; the
    // reverse would end with them removed.
    UnequipPetItemAll(preset);
    EquipPetItemAll(preset);
    SetPresetTitle();

    // The stats must know the worn items before RefreshStat shows them, or the values would lack
    // the equipment.
    Common::JStat::EquipAll(Items().FindEquippedIdAll(CurHid));
    RefreshStat(false);
    UpdateIconEquipStateWithFilter({}, false, {});
    // A temporary item that still names its original means an option change was left undecided. It
    // is opened again on that original so the player can keep or replace the options.
    if (Items().ChangeTempEquipment && !Items().ChangeTempEquipment->org_id.empty())
        AutoOpenOptionChangeInfo(Items().ChangeTempEquipment->org_id);
    SetInitInvenSort();
    // Comes last because it looks for icons inside the worn slots, which the steps above have
    // filled by then.
    OpenRequestedSlot();
}

// Each singleton is tested before use, since hiding can also happen while other parts of the game
// are already gone.
void UI_Equipment::OnHide() {
    for (int hid : ChangedHids) {
        if (StagePreview::Instance) StagePreview::Instance->RepackHero(hid);
        if (UI_Lobby::Instance) UI_Lobby::Instance->RepackHero(hid);
    }
    if (ItemInfo) ItemInfo->ShowOffItemInfo(true);
    if (ItemInfo_right) ItemInfo_right->ShowOffItemInfo(true);
    if (UI_LobbyMain::Instance) {
        UI_LobbyMain::Instance->SetTutorial();
        UI_LobbyMain::Instance->InitButtonCallbackDungeon();
    }
    if (JEquipmentData::Instance) {
        // Having been on this screen counts as having seen the items, so all "new" marks are
        // dropped. The loop below then puts the mark back on upgrade results alone; clearing after
        // it would lose those too.
        Items().ClearNewEquipmentState();
        if (UI_LobbyMain::Instance) {
            for (const std::string& id : NewUpgradeResultIds) {
                Items().AddNewEquipmentState(id);
                Items().SaveNewEquipmentState();
                if (UI_LobbyMain::Instance->ObjNewEquip)
                    UI_LobbyMain::Instance->ObjNewEquip->SetActive(Items().HasNewEquipment());
                UI_LobbyMain::Instance->SetUIButtonEnable();
            }
        }
    }
    // Emptied even when the lobby was absent and nothing was marked, so old results cannot
    // reappear as new after a later show.
    NewUpgradeResultIds.clear();
    UI_TopBar::UpdateValues();
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
}

void UI_Equipment::OnUpdate() {
    const Vec2 size = Rect().Size();
    if (size != lastSize) {
        // The size is recorded even before the first show. No layout is lost by that, because
        // ShowFirstTime calls Layout itself.
        lastSize = size;
        if (!IsFirstInstance) Layout();
    }
}

// Splits the parent's width into a left and a right part, then picks the menu and the cell size
// from what is left on the right. It reads the first left region for the parent and the height, so
// it does nothing without that region.
void UI_Equipment::Layout() {
    if (RegionsLeft.empty() || !RegionsLeft[0]) return;
    const Ref<SceneObject> parent = RegionsLeft[0]->Parent();
    const float W = parent ? parent->Rect().Size().X : Rect().Size().X;
    const float H = RegionsLeft[0]->Rect().Size().Y;
    // The left part takes half the width but at least 640. A width of 1600 gives 800 and 800; 1200
    // gives 640 and 560; 1000 gives 640 and 360.
    const float L = std::max(640.0f, W * 0.5f), R = W - L;
    for (const Ref<SceneObject>& region : RegionsLeft)
        if (region) region->Rect().SetSize({L, H});
    for (const Ref<SceneObject>& region : RegionsRight)
        if (region) region->Rect().SetSize({R, H});
    for (const Ref<SceneObject>& region : {RegionLeftInCharInfo, RegionRightInCharInfo})
        if (region) region->Rect().SetSize({L * 0.5f, H});
    // In the widths above, a right part of 800 uses the horizontal menu, while 560 and 360 use the
    // vertical one. The filters and buttons are moved between the two menus rather than existing
    // twice, so their listeners stay valid.
    const Ref<SceneObject> menu = R < 639 ? TransformVerticalMenu : TransformHorizontalMenu;
    TransformFilterMenus->SetParent(menu, Keep::LocalPlacement);
    TransformButtons->SetParent(menu, Keep::LocalPlacement);
    // Of those widths only the right part of 360 falls below 376 and gets the small cells; 560 has
    // the vertical menu but keeps the default cells.
    const float cell = float(R < 376 ? MinCellSize : DefaultCellSize);
    for (const Ref<GridLayout>& grid : {GridLayoutGroup, GridLayoutGroupUpgrade, GridLayoutGroupDisassemble})
        if (grid) grid->SetCellSize({cell, cell});
}

void UI_Equipment::InitTransTexts() {
    // Several of the texts listed here are optional in the template, so an entry may hold an empty
    // reference.
    Ui::SetCaptions({
        {TextTransStatPower, "공격력"},
        {TextTransStatHP, "체력"},
        {TextTransStatCri, "치명타율"},
        {TextTransStatCriDamage, "치명타 대미지"},
        {TextTransStatSpeed, "이동 속도"},
        {TextTransStatDef, "방어력"},
        {TextTransStatAtkSpeed, "공격 속도"},
        {TextTransStatEvasion, "회피율"},
        {TextTransMenuName, "장비"},
        {TextTransAllUpgrade, "승급"},
        {TextTransButtonUpgrade, "승급"},
        {TextTransAllDisassemble, "초기화"},
        {TextTransButtonReset, "초기화"},
        {TextTransButtonReset_2, "초기화"},
        {TextTransButtonDisassembleAll, "초기화"},
        {TextTransFilterAll, "모두"},
        {TextTransButtonEnchant, "강화"},
        {TextTransButtonEquip, "착용"},
        {TextTransOptionChangeTitle, "변경 가능 옵션"},
        {TextTransOptionChangeDesc, "모든 서브 옵션이 랜덤하게 변경됩니다."},
        {TextTransButtonOptionChange, "옵션 변경"},
        {TextTransButtonChange, "옵션 변경"},
        {TextTransButtonMythicOptionChange, "신화 옵션 변경"},
        {TextTransStayDesc, "변경 전 옵션을 유지"},
        {TextTransStayButton, "유지"},
        {TextTransChangeDesc, "새로운 옵션으로 변경"},
        {TextTransChangeButton, "변경"},
        {TextTransNoEquipment, "플레이를 통해 장비를 더 획득하세요."},
        {TextTransButtonAwaken, "각성"},
    });
    // The compare caption appears on a list of texts, so it is filled in a loop instead of through
    // the table above.
    for (const Ref<Text>& text : TextTransButtonCompare)
        SetText(text, OrvikTrans::Str("비교"));
    // The position of an entry is its meaning: the dropdown's listener saves the index and passes
    // it to SortInvenIcon. Reordering the entries would change what an already saved index sorts
    // by.
    DropdownInvenSort->SetOptions({OrvikTrans::Str("등급"), OrvikTrans::Str("세트"), OrvikTrans::Str("강화")});
}

void UI_Equipment::WireControls() {
    ButtonCloseItemInfo->OnClick.Add({this, [this] {
                                          ItemInfo->ShowOffItemInfo(true);
                                          // The argument is true only when the right panel is
                                          // closed, so clearing the selection can take account of
                                          // a comparison still open there.
                                          ItemInfo->ClearSelectedItem(!ItemInfo_right->Object().IsActive());
                                      }});
    WireWithSound(ButtonCloseItemInfo_right, &UI_Equipment::CloseItemInfo);
    DropdownInvenSort->OnValueChanged.Add({this, [this](int idx) {
                                               ClickSound();
                                               SelectSortDropDownIndex = idx;
                                               // Saved at once, so the chosen order is kept even if
                                               // the screen is never closed properly.
                                               Options().equipInvenSortIndex = idx;
                                               JOption::Instance->Save();
                                               SortInvenIcon(idx);
                                           }});
    WireWorkshopButtons();
    WireOptionChange();
    WireFilters();
    // Wired without WireWithSound because Close plays the sound itself, after testing the lock;
    // the helper would sound twice, and also while the button is locked.
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    WirePresets();
}

// A button that sounds and then runs one of this screen's steps; nothing for a button that the template leaves out.
void UI_Equipment::WireWithSound(const Ref<Button>& button, void (UI_Equipment::*step)()) {
    if (!button) return;
    button->OnClick.Add({this, [this, step] {
                             ClickSound();
                             (this->*step)();
                         }});
}

// The workshop's pages open with the item panel closed; the reset opens over it.
void UI_Equipment::WireWorkshopButtons() {
    if (ButtonUpgrade) ButtonUpgrade->OnClick.Add({this, [] { ClickSound(); }});
    const std::pair<Ref<Button>, void (UI_Equipment::*)()> pages[] = {
        {ButtonAllUpgrade, &UI_Equipment::OpenUpgradePage},
        {ButtonAllDisassemble, &UI_Equipment::OpenDisassemblePage},
        {ButtonAwaken, &UI_Equipment::OpenAwakenPage},
    };
    for (const auto& [button, open] : pages) {
        if (!button) continue;
        button->OnClick.Add({this, [this, open] {
                                 ClickSound();
                                 CloseItemInfo();
                                 (this->*open)();
                             }});
    }
    for (const Ref<Button>& reset : {ButtonReset, ButtonReset_2})
        WireWithSound(reset, &UI_Equipment::OpenResetPage);
}

void UI_Equipment::WireOptionChange() {
    WireWithSound(ButtonOptionChange, &UI_Equipment::ShowItemOptionChangeInfo);
    WireWithSound(ButtonCloseOptionChange, &UI_Equipment::CloseOptionChangeInfo);
    WireWithSound(ButtonOptionChangeRun, &UI_Equipment::RecvOptionChangeRun);
    WireWithSound(ButtonMythicOptionChangeRun, &UI_Equipment::RunMythicOptionChange);
    WireWithSound(ButtonOptionResultStay, &UI_Equipment::KeepOldOptions);
    WireWithSound(ButtonOptionResultChange, &UI_Equipment::RecvOptionResultChange);
}

// The inventory's part filters; they sound only when turned on.
void UI_Equipment::WireFilters() {
    // The number is what the toggle stores in SelectedToggle before the icons are filtered again:
    // -1 stands for no part filter, and 0 to 4 for the parts.
    const std::pair<Ref<Toggle>, int> filters[] = {{ToggleAll, -1},   {ToggleHead, 0}, {ToggleArmor, 1},
                                                   {ToggleWeapon, 2}, {ToggleWing, 3}, {ToggleRing, 4}};
    for (const auto& [toggle, part] : filters) {
        const int value = part;
        toggle->OnValueChanged.Add({this, [this, value](bool on) {
                                        if (on) ClickSound();
                                        SelectedToggle = value;
                                        UpdateIconEquipStateWithFilter({}, false, {});
                                    }});
    }
}

// Naming the preset shown, and switching presets.
void UI_Equipment::WirePresets() {
    ButtonSetPresetName->OnClick.Add({this, [this] {
                                          ClickSound();
                                          JPopupMgr::Instance->MakePresetNamePopup(
                                              "equip_presetname",
                                              {this, [this] {
                                                   // The preset index is read when the popup reports
                                                   // back, not when it opens. It is clamped to 0 to 9,
                                                   // so a stored 12 reads the name at 9.
                                                   SetText(TextTransPresetTitle,
                                                           Options().PresetName.at(Clamp(SelectedPreset(), 0, 9)));
                                                   if (UI_Lobby::Instance) UI_Lobby::Instance->RefreshPresetName();
                                               }});
                                      }});
    for (int i = 0; i < int(PresetToggles.size()); ++i)
        PresetToggles[i]->OnValueChanged.Add({this, [this, i](bool on) {
                                                  // Switching from one preset to another changes two
                                                  // toggles. Ignoring the one that goes off makes
                                                  // SwitchPreset run for the new preset alone.
                                                  if (on) SwitchPreset(i);
                                              }});
}

// Shows the left region and page at the tab's index and hides the others, so the order of TabType
// must match the order of RegionsLeft, EquipPages and the panels below. CurTab is set first, so
// anything a page asks of GetCurPage while it is being shown already gets the new tab.
void UI_Equipment::SwitchTab(TabType tab) {
    CurTab = tab;
    const int index = int(tab);
    const int N = int(EquipPages.size()), M = int(RegionsLeft.size());
    const Ref<SceneObject> panels[] = {Inven, ItemUpgradeInfo, ItemDisassembleInfo, ItemOptionChangeInfo,
                                       ItemAwakenInfo};
    // The two lists may differ in length. Running to the longer one, with each access guarded by
    // its own list's length, leaves no region or page of the old tab visible.
    for (int i = 0; i < std::max(N, M); ++i) {
        if (i == index) {
            if (index <= 4 && i < M) Show(RegionsLeft[i], true);
            // A page lies over both halves; it follows its tab's left region.
            if (i < N) ShowPage(i, true);
            continue;
        }
        if (i < M) Show(RegionsLeft[i], false);
        if (i < N) ShowPage(i, false);
    }
    // A workshop page covers both halves, so nothing of them shows through its gaps.
    if (const Ref<SceneObject> halves = RegionsLeft.empty() ? Ref<SceneObject>() : RegionsLeft[0]->Parent())
        halves->SetActive(!GetPage(index));
    // Tabs 0 to 4 have a panel, which is moved last among its siblings and so drawn over them. A
    // higher index has no panel and relies on its page alone; one beyond the page list shows
    // nothing more.
    if (index <= 4) {
        if (panels[index]) panels[index]->SetAsLastSibling();
    } else if (index < N) {
        ShowPage(index, true, true);
    }
}

// Gives an empty reference when the current tab has no page, so callers test the result before
// using it.
Ref<UI_PageEquipment> UI_Equipment::GetCurPage() const {
    const int index = int(CurTab);
    return index < int(EquipPages.size()) ? EquipPages[index] : Ref<UI_PageEquipment>();
}

// With false only the tab changes and open item panels stay as they are; with true both panels and
// the screen's own item display are closed too.
void UI_Equipment::ShowInventory(bool closeItemInfo) {
    SwitchTab(TabType::inven);
    if (!closeItemInfo) return;
    ShowOffItemInfo(false);
    ItemInfo->ShowOffItemInfo(true);
    ItemInfo_right->ShowOffItemInfo(true);
}

void UI_Equipment::RefreshResources() {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType(2)})
        UI_TopBar::UpdateWithAniForced(type);
}

void UI_Equipment::SetNotifyObjects() {
    if (!JEquipmentData::Instance) return;
    const bool upgradable = Items().HasEnableToUpgradeItem();
    ObjHasUpgradable->SetActive(upgradable);
    // The finger points at the upgrade button only while an item can be upgraded and the first
    // upgrade quest is not takeable.
    if (upgradable && !Quests::IsTakeable(FirstUpgradeQuest) && HelpMgr::Instance) {
        if (const Ref<Canvas> canvas = ButtonAllUpgradeTutorialObj->GetComponent<Canvas>())
            canvas->Layer = SortingLayer::UI;
        HelpMgr::Instance->SetTutorialFinger(ButtonAllUpgradeTutorialObj, FingerScale);
    }
}

// The order matters: OpenRequestedSlot pairs slot i with its flag i.
std::vector<Ref<SceneObject>> UI_Equipment::Slots() const {
    return {SlotEquip_1, SlotEquip_2, SlotEquip_3, SlotEquip_4, SlotEquip_5, SlotEquip_6};
}

// Looks only at the first child of each slot, where the worn icon sits. An icon whose id matches
// either argument is destroyed, the others are redrawn. Nullopt means nothing to remove, which is
// not the same as an empty id, since that would still be compared.
void UI_Equipment::RefreshEquippedIconSlot(const std::optional<std::string>& removeId_1,
                                           const std::optional<std::string>& removeId_2) {
    for (const Ref<SceneObject>& slot : Slots()) {
        if (slot->ChildCount() == 0) continue;
        const Ref<UI_IconEquipment> icon = slot->Children().front()->GetComponent<UI_IconEquipment>();
        if (!icon) continue;
        if ((removeId_1 && icon->_id == *removeId_1) || (removeId_2 && icon->_id == *removeId_2))
            DestroyNow(icon->Object());
        else
            icon->Refresh();
    }
}

void UI_Equipment::RefreshEquippedIconSlot() {
    RefreshEquippedIconSlot(std::nullopt, std::nullopt);
}

// The state comes from the selection as a whole, not from each icon: one selected id is enough to
// lock and mark every active icon in the list, and an empty selection frees them all.
void UI_Equipment::RefreshDisassembleListIconState() {
    for (const Ref<UI_IconEquipment>& icon : UI_IconEquipment::Under(ContentsDisassemble)) {
        if (!icon->Object().IsActive()) continue;
        const bool none = SelectedDisassembleIds.empty();
        if (icon->ButtonClick) icon->ButtonClick->Interactable = none;
        Show(icon->ImageSelectedDisassemble, !none);
    }
}

void UI_Equipment::ShowItemResetInfo() {
    const double start = Clock::MonotonicSeconds();
    SetText(TextTransMenuName, OrvikTrans::Str("장비 초기화"));
    ShowOffItemInfo(true);
    RefreshStat(false);
    SwitchTab(TabType::reset);
    FillOptionCandidates();
    // Logs the time taken in units of 100 nanoseconds; a quarter of a second appears as 2500000.
    JLog::Simple(Format("tick = {0}", int64_t((Clock::MonotonicSeconds() - start) * 10000000)));
}

// Moves the guiding finger along with the player: step 1 to the first inventory item, step 2 to
// the equip or enchant button, step 3 to the close button. CurNewbieQid decides whether there is
// any guiding, and without HelpMgr nothing changes, not even that id.
void UI_Equipment::SetTutorialEffect(int step, bool isEquipped) {
    if (!HelpMgr::Instance) return;
    HelpMgr& help = *HelpMgr::Instance;
    const bool isGuided = CurNewbieQid == BeginnerQuests::WearItem || CurNewbieQid == BeginnerQuests::Enchant;
    switch (step) {
    case 1:
        if (isGuided)
            help.SetTutorialFinger(TransformFirstInven, FingerScale);
        else
            help.RemoveFinger();
        break;
    case 2:
        if (CurNewbieQid == BeginnerQuests::WearItem) {
            // For an item already worn the finger stays where it was, as there is nothing left to
            // equip.
            if (!isEquipped) help.SetTutorialFinger(TransformEquipButton, FingerScale);
        } else if (CurNewbieQid == BeginnerQuests::Enchant) {
            help.SetTutorialFinger(TransformEnchantButton, FingerScale);
            if (UI_RootFront::Instance) help.StartHelp(7, UI_RootFront::Instance->Root, {}, false);
        } else {
            help.RemoveFinger();
        }
        break;
    case 3:
        if (isGuided) {
            help.SetTutorialFinger(ButtonClose->Object(), FingerScale);
            // The guide ends here. With the id at 0, a later step 1 or 2 takes the other branch
            // and removes the finger.
            CurNewbieQid = 0;
        }
        break;
    default: CurNewbieQid = 0; help.RemoveFinger();
    }
}

// Reads the quest again in the same way as OnShow, which can bring the guide back after
// SetTutorialEffect or RemoveCurNewbieQid set the id to 0.
void UI_Equipment::SetCurNewbidQid() {
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
}

void UI_Equipment::RemoveCurNewbieQid(int qidCondition) {
    // A call meant for another quest is ignored, so it cannot end the guide that is running.
    if (qidCondition != CurNewbieQid) return;
    if (HelpMgr::Instance) {
        HelpMgr::Instance->RemoveFinger();
        // If the quest found now is one of the two guided ones, the finger moves to the close
        // button to lead the player out.
        const int takeable = Quests::GetCurrentNewbieQid(true);
        if (takeable == BeginnerQuests::WearItem || takeable == BeginnerQuests::Enchant) {
            if (const Ref<Canvas> canvas = ButtonCloseTutorialObj->GetComponent<Canvas>())
                canvas->Layer = SortingLayer::UI;
            HelpMgr::Instance->SetTutorialFinger(ButtonCloseTutorialObj, FingerScale);
        }
    }
    CurNewbieQid = 0;
}

// Closes one layer per press: the right item panel, then the left one, then whatever Close does
// for the tab. It goes through the buttons' own listeners, so a key press and a tap have the same
// effect.
void UI_Equipment::RunBackKey() {
    if (CurTab == TabType::inven) {
        if (ItemInfo_right->Object().IsActive()) return ButtonCloseItemInfo_right->OnClick();
        if (ItemInfo->Object().IsActive()) return ButtonCloseItemInfo->OnClick();
    }
    ButtonClose->OnClick();
}

void UI_Equipment::Close() {
    // Tested before anything else, so a locked screen neither sounds nor loses its tutorial
    // finger.
    if (LockedBackButton) return;
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
    ClickSound();
    switch (CurTab) {
    case TabType::upgrade:
        // Once these ids are dropped, OnHide no longer marks those results as new.
        NewUpgradeResultIds.clear();
        ClosePage();
        return;
    case TabType::option: CloseOptionChangeInfo(); return;
    case TabType::awaken: ClosePage(); return;
    case TabType::disassemble:
    case TabType::reset:
        SwitchTab(TabType::inven);
        ClearSelectedItem();
        // ShowItemResetInfo put the reset caption in the title, so the normal one is restored on
        // the way back.
        SetText(TextTransMenuName, OrvikTrans::Str("장비"));
        return;
    case TabType::inven:
        // An open right panel takes the press for itself, and the next press leaves the screen.
        // The left panel does not hold the close button back; only the back key closes it first.
        if (ItemInfo_right->Object().IsActive()) return ButtonCloseItemInfo_right->OnClick();
        if (UI_Lobby::Instance) UI_Lobby::Instance->Object().SetActive(true);
        Object().SetActive(false);
        if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
        return;
    }
}

// Opens the item in the slot that another screen asked for through the dungeon data's flags. They
// work as one-time requests and are held by pointer so they can be reset here.
void UI_Equipment::OpenRequestedSlot() {
    if (!JDungeonData::Instance) return;
    JDungeonData& dungeon = *JDungeonData::Instance;
    bool* flags[] = {&dungeon.IsEquipHeadOpen, &dungeon.IsEquipArmorOpen, &dungeon.IsEquipWeaponOpen,
                     &dungeon.IsEquipWingOpen, &dungeon.IsEquipRingOpen,  &dungeon.IsEquipRing2Open};
    const std::vector<Ref<SceneObject>> slots = Slots();
    for (int i = 0; i < 6; ++i) {
        if (!*flags[i]) continue;
        if (slots[i]->ChildCount() > 0)
            if (const Ref<UI_IconEquipment> icon = slots[i]->Children().front()->GetComponent<UI_IconEquipment>())
                SelectItem(icon);
        // The first flag set wins, even if its slot is empty. With the weapon and ring flags both
        // set, the third slot is tried and the ring request is dropped.
        break;
    }
    // All flags are cleared whether or not an item was opened, so an old request cannot select
    // something at a later opening.
    for (bool* flag : flags)
        *flag = false;
}
