/*
 * Runs the pet screen: a grid with one icon per row of the pet table, a detail view with a preview
 * figure, a text summary of effects, and team presets. OnShow reconciles the grid on each visit
 * and does the one-time setup, such as the hero and the button callbacks, on the first. A click on
 * an icon leads to SelectItem, which stores the selection and opens the detail; closing it goes
 * through ShowOffItemInfo and ClearSelectedItem. SelectedItemId, SelectedIcon and SelectedPet
 * carry the selection between these calls, while TempEquippedPet feeds the summary of deployed
 * pets.
 */
#include "game/growth/pets/UI_PetSetting.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/battle/flow/factories/PetFactory.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/player/BuyType.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/Quests.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/pets/PetTexts.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/RepeatButton.h"
#include "game/ui/widgets/StagePreview.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "game/ui/widgets/layout/UI_SafeArea.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

// The effects wrapped in OPTIONAL are tested before use in OnShow, while widgets such as
// SortDropdown are used untested. A field moved into OPTIONAL therefore needs null checks wherever
// it is used.
COMPONENT(UI_PetSetting, Component, LeftRegions, RightRegions, MenuHolderHorizontal, MenuHolderVertical, FilterMenu,
          ButtonGroup, InvenContainer, ObjInventory, ObjHeroView, CharacterSlot, PreviewSlot, Slot1, Slot2, SlotChooser,
          InvenGrid, ResIcon, TextMenuTitle, TextInvenCount, TextSummary, TextTransDeployEffects, TextTransPassive,
          TextTransDeployEffectsTitle, TextTransPassiveTitle, TextPresetTitle, ToggleDeployEffects, TogglePassive,
          ImageDeployEffectsTab, ImagePassiveTab, PresetToggles, SortDropdown, ButtonClose, ButtonHelp,
          ButtonCloseDetail, ButtonSlot1, ButtonSlot2, ButtonPresetName, ObjItemInfo, DeployButtonGroup, TextName,
          TextLevel, TextSkillValue, ImageElement, ImageRarity, GaugePiece, OptionsScroll, MainOptionRows, PassiveRows,
          OPTIONAL(PassiveValueTexts), PassiveHolders, OPTIONAL(MainOptionEffects), OPTIONAL(DamageEffect),
          OPTIONAL(GaugeEffect), EnchantButton, TextEnchantGold, TextEnchantStone, TextEnchantLabel, PromoteButton,
          DeployButton, ReleaseButton, TextPromoteGold, TextPromoteStone, TextPromoteLabel, TextDeployLabel,
          ResGetPetPopup, ColorActive, ColorInactive, DefaultCellSize, MinCellSize)

namespace {

constexpr int PetHelpGuide = 13;
constexpr const char* TutorialPet = "62001";
constexpr float FingerScale = 0.8f;
// An index into the sort dropdown. It has to match both the order of the options set in
// SetButtonsText and the index chain in SortIcon.
constexpr int SortByElement = 2;

// Gives a 1-based rank in the order of the list, so "ice" is 2. An unknown name gives 0, which
// SortByAttri places ahead of the four known elements.
int ElementIndex(const std::string& attr) {
    static const char* const names[] = {"fire", "ice", "light", "wind"};
    for (int i = 0; i < 4; ++i)
        if (attr == names[i]) return i + 1;
    return 0;
}

int ElementOf(const UI_IconPet& icon) {
    return ElementIndex(Tables::GetAsString("pet", icon.Eid, "attr"));
}

} // namespace

// Layout.

void UI_PetSetting::SetInvenCanvasSize() {
    if (LeftRegions.empty()) return;
    const float height = LeftRegions[0]->Rect().Height();
    const Ref<SceneObject> parent = LeftRegions[0]->Parent();
    const float width = parent ? parent->Rect().Width() : Object().Rect().Width();
    // The left side gets half the width but at least 640, and the right side gets the rest. A
    // width of 1600 splits into 800 and 800; a width of 1100 splits into 640 and 460.
    const float left = std::max(width * 0.5f, 640.f);
    for (const Ref<SceneObject>& region : LeftRegions)
        region->Rect().SetSize({left, height});
    for (const Ref<SceneObject>& region : RightRegions)
        region->Rect().SetSize({width - left, height});
    // The menu goes vertical once the right side is under 639: a width of 1280 leaves 640 and
    // stays horizontal, 1270 leaves 630 and turns vertical. The small grid cells start later,
    // below 376, so a width of 1000, which leaves 360, gets both.
    const Ref<SceneObject> holder = width - left < 639 ? MenuHolderVertical : MenuHolderHorizontal;
    FilterMenu->SetParent(holder, Keep::LocalPlacement);
    ButtonGroup->SetParent(holder, Keep::LocalPlacement);
    const float cell = float(width - left < 376 ? MinCellSize : DefaultCellSize);
    InvenGrid->SetCellSize({cell, cell});
}

// Inventory.

std::vector<Ref<UI_IconPet>> UI_PetSetting::InventoryIcons() const {
    // The list is a separate copy of the references, so callers can erase from it or reorder the
    // siblings without disturbing a walk over the container.
    std::vector<Ref<UI_IconPet>> icons;
    for (const Ref<SceneObject>& child : InvenContainer->Children())
        if (const Ref<UI_IconPet> icon = child->GetComponent<UI_IconPet>()) icons.push_back(icon);
    return icons;
}

// Brings the grid in line with the pet table instead of rebuilding it. Icons are matched by _id,
// missing ones are created, and those without a row are destroyed. With icons A and C and rows A
// and B, A is reused, B is created and C goes.
void UI_PetSetting::SetInvenContents() {
    std::vector<Ref<UI_IconPet>> leftOver = InventoryIcons();
    int position = 0;
    for (const TableRow& row : Tables::Get("pet")) {
        const std::string id = row.Key();
        const auto found = std::find_if(leftOver.begin(), leftOver.end(),
                                        [&](const Ref<UI_IconPet>& icon) { return icon->_id == id; });
        Ref<UI_IconPet> icon;
        if (found != leftOver.end()) {
            icon = *found;
            // A matched icon leaves the list, so what remains after the loop is exactly the icons
            // that no row claimed.
            leftOver.erase(found);
        } else {
            icon = Instantiate(ResIcon, InvenContainer);
            icon->Object().Name = id;
            icon->_id = id;
            // Set at creation alone; a reused icon still has its callback from then.
            icon->SetCallback({this, [this](Ref<UI_IconPet> clicked) { SelectItem(clicked); }});
        }
        icon->LockRefresh = true;
        icon->Refresh();
        icon->SetGauge(0, true);
        icon->Object().SetSiblingIndex(position++);
        if (const Shared<Pet> pet = PetData::Instance->Get(ParseInt(id))) {
            // Having a record is not enough to unlock the icon: a record of grade 0 still shows
            // the lock. The new mark is removed here just for pets without a record.
            icon->SetLockActive(!(pet->grade >= 1));
        } else {
            icon->RemoveNewState();
            icon->SetLockActive(true);
        }
    }
    for (const Ref<UI_IconPet>& icon : leftOver)
        Destroy(icon->Object());
    RefreshSummary();
    // The loop above left the icons in table order, so the player's chosen sort has to be applied
    // again.
    SortIcon(SortDropdown->GetValue());
}

// Gives 1 for equal ids and no 0. SortIcon tests for a result below 0, so two equal icons count as
// neither before the other, which the standard sort requires of its comparison.
int UI_PetSetting::SortByEID(const UI_IconPet& a, const UI_IconPet& b) {
    return a.Eid < b.Eid ? -1 : 1;
}

int UI_PetSetting::SortByRare(const UI_IconPet& a, const UI_IconPet& b) {
    if (a.Rare != b.Rare) return a.Rare > b.Rare ? -1 : 1;
    return SortByEID(a, b);
}

// Higher levels come first. Ownership decides just between two icons that both stand at level 1: a
// level 3 pet comes first, then an owned level 1 pet, then a level 1 pet not owned. Remaining ties
// fall to the id.
int UI_PetSetting::SortByLv(const UI_IconPet& a, const UI_IconPet& b) {
    if (a.Lv == 1 && b.Lv == 1) {
        if (a.Own != b.Own) return a.Own ? -1 : 1;
        return SortByEID(a, b);
    }
    if (a.Lv != b.Lv) return a.Lv > b.Lv ? -1 : 1;
    return SortByEID(a, b);
}

int UI_PetSetting::SortByAttri(const UI_IconPet& a, const UI_IconPet& b) {
    const int ea = ElementOf(a), eb = ElementOf(b);
    if (ea != eb) return ea < eb ? -1 : 1;
    return SortByEID(a, b);
}

void UI_PetSetting::SortIcon(int idx) {
    std::vector<Ref<UI_IconPet>> icons = InventoryIcons();
    // The index is the dropdown's position: 0 rarity, 1 level, 2 element. Any other value leaves
    // compare null, and the icons keep their present order.
    int (*compare)(const UI_IconPet&, const UI_IconPet&) = idx == 0   ? SortByRare
                                                           : idx == 1 ? SortByLv
                                                           : idx == 2 ? SortByAttri
                                                                      : nullptr;
    if (compare)
        std::stable_sort(icons.begin(), icons.end(),
                         [&](const Ref<UI_IconPet>& a, const Ref<UI_IconPet>& b) { return compare(*a, *b) < 0; });
    // Ascending order matters: when icon i is moved to place i, the places before it are already
    // final and are not shifted by the move.
    for (int i = 0; i < int(icons.size()); ++i)
        icons[i]->Object().SetSiblingIndex(i);
}

void UI_PetSetting::ShowInventory(bool closeItemInfo) {
    ObjInventory->SetActive(true);
    if (closeItemInfo) ShowOffItemInfo(false);
    // Owned pets against rows in the table: 5 owned of 40 rows reads "소환수 5 / 40" when the label
    // is left untranslated.
    TextInvenCount->SetText(Format("{0} {1} / {2}", OrvikTrans::Str("소환수"), PetData::Instance->GetPetsCount(),
                                   Tables::Get("pet").Count()));
}

// Selection.

void UI_PetSetting::SelectItem(const Ref<UI_IconPet>& icon) {
    if (CurNewbieQid == BeginnerQuests::Pet && TutorialStep == 0) SetFinger(Ref<SceneObject>(PromoteButton->Object()));
    // The old highlight goes off before the new one comes on. When the same icon is clicked twice,
    // both lines touch one object, and the reverse order would leave it without a highlight.
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    if (icon->ImageSelected) icon->ImageSelected->SetActive(true);
    icon->RemoveNewState();
    // ShowItemInfo is not handed the icon, so the selection has to be stored before the call
    // below.
    SelectedItemId = icon->_id;
    SelectedIcon = icon;
    ShowItemInfo(true, true, true, true, false);

    const int puid = ParseInt(icon->_id);
    if (SelectedPet) SelectedPet->Object().SetActive(false);
    // Preview figures are kept by pet id and switched on and off, so a pet is built once and
    // reused on later clicks. The contains test keeps the lookup from adding an empty entry, and
    // an entry whose figure is gone falls through to be built again.
    if (DicPetAnims.contains(puid) && DicPetAnims[puid]) {
        SelectedPet = DicPetAnims[puid];
        SelectedPet->Object().SetActive(true);
    } else if (Tables::Get("pet", puid)) {
        SelectedPet = PetFactory::MakePetSpine(icon->_id, PreviewSlot);
        DicPetAnims[puid] = SelectedPet;
    }
    UI_TopBar::SetPetStoneObj(true);
}

// Drops the selection and its highlight but leaves the preview figure alone; hiding that is the
// work of ShowOffItemInfo, which is why the detail's close button calls both.
void UI_PetSetting::ClearSelectedItem() {
    SelectedItemId.reset();
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    SelectedIcon = nullptr;
    UI_TopBar::SetPetStoneObj(false);
}

void UI_PetSetting::ShowOffItemInfo(bool updateHero) {
    if (!JEquipmentData::Instance) return;
    ObjItemInfo->SetActive(false);
    ObjHeroView->SetActive(true);
    // Hero is still empty on the first show, because OnShow reaches this through ShowInventory
    // before it creates the figure.
    if (Hero) Hero->Object().SetActive(true);
    if (updateHero) DressHero();
    if (SelectedPet) SelectedPet->Object().SetActive(false);
}

// The renderer gets two lists: the ids equipped for CurHid, and those found without naming a hero.
// Without a hero figure or equipment data nothing changes.
void UI_PetSetting::DressHero() {
    if (!Hero || !JEquipmentData::Instance) return;
    const std::vector<std::string> all = JEquipmentData::Instance->FindEquippedIdAll();
    if (const Ref<SpineRenderer> renderer = Hero->GetComponent<SpineRenderer>())
        renderer->EquipAll(JEquipmentData::Instance->FindEquippedIdAll(CurHid), all);
}

void UI_PetSetting::RefreshResources() {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::MagicPowerStone})
        UI_TopBar::UpdateWithAniForced(type);
}

// Summary texts.

std::string UI_PetSetting::DeployEffectsText(const std::vector<int>& deployed) {
    std::string text;
    // Counts the pets that got a section, not the slots: slots of 0 or below, pets without a
    // record and pets without a table row are passed over. A pet with no unlocked option still
    // counts and shows its heading.
    int counted = 0;
    for (int puid : deployed) {
        if (puid <= 0) continue;
        const Shared<Pet> pet = PetData::Instance->Get(puid);
        if (!pet || !Tables::Get("pet", puid)) continue;
        const int rare = Tables::GetAsInt("pet", puid, "rare");
        text += OrvikTrans::ConvertStr(Tables::GetAsString("pet", puid, "t_name")) + " " +
                OrvikTrans::Str("출전 효과") + "\n";
        for (int n = 1; n <= 5; ++n) {
            const int oid = PetTexts::OptionId(puid, true, n);
            // Options are numbered from 1 and the unlock levels from 0, so option 3 is checked
            // against MainUnlockLevels[2]. An option id below 1 means there is nothing to show in
            // that place.
            if (PetTexts::MainUnlockLevels[n - 1] > pet->lv || oid < 1) continue;
            text += PetTexts::OptionDesc(oid, rare, true) + "\n";
        }
        text += "\n";
        ++counted;
    }
    // With no section to show, the hint depends on the cause: no pets at all, or pets owned but
    // none listed as deployed.
    if (counted > 0) return text;
    return PetData::Instance->GetPetsCount() == 0 ? OrvikTrans::Str("플레이를 통해 소환수를 획득하세요.")
                                                  : OrvikTrans::Str("출전시킬 소환수를 선택해 주세요.");
}

std::string UI_PetSetting::PassiveTotalText() {
    // Keyed by option id, so the same passive on several pets becomes one line: 2.5 from one and
    // 1.5 from another show as 4. The walk covers every record, deployed or not.
    OrderedMap<int, float> sums;
    for (const auto& [puid, pet] : PetData::Instance->Pets) {
        if (!pet || !Tables::Get("pet", puid)) continue;
        const int rare = Tables::GetAsInt("pet", puid, "rare");
        for (int n = 1; n <= 5; ++n) {
            if (pet->lv < PetTexts::PassiveUnlockLevels[n - 1]) continue;
            const int oid = PetTexts::OptionId(puid, false, n);
            if (oid <= 0) continue;
            // The pet's rarity picks the column, so a pet of rarity 3 reads "value_3".
            const float value = Tables::GetAsFloat("option", oid, Format("value_{0}", rare));
            if (!sums.contains(oid)) sums.Add(oid, 0.f);
            sums[oid] += value;
        }
    }
    if (sums.empty())
        return PetData::Instance->GetPetsCount() == 0
                   ? OrvikTrans::Str("플레이를 통해 소환수를 획득하세요.")
                   : OrvikTrans::Str("소환수를 강화하여 레벨 패시브 효과를 획득하세요.");
    std::string text = OrvikTrans::Str("패시브 효과 전체 합산");
    for (const auto& [oid, sum] : sums)
        text += "\n" + OrvikTrans::Str(Tables::GetAsString("option", oid, "t_desc"), sum);
    return text;
}

// Reads the passive toggle alone and treats the deploy tab as its opposite. Both toggles call
// this, so a switch that changes both may draw twice, with the same end result.
void UI_PetSetting::RefreshSummary() {
    const bool passive = TogglePassive->IsOn();
    TextSummary->SetText(passive ? PassiveTotalText() : DeployEffectsText(TempEquippedPet));
    ImagePassiveTab->SetActive(passive);
    ImageDeployEffectsTab->SetActive(!passive);
}

// Texts, buttons, back key and tutorial.

void UI_PetSetting::SetButtonsText() {
    TextMenuTitle->SetText(OrvikTrans::Str("소환수"));
    TextPromoteLabel->SetText(OrvikTrans::Str("승급"));
    TextEnchantLabel->SetText(OrvikTrans::Str("강화"));
    TextDeployLabel->SetText(OrvikTrans::Str("출전"));
    TextTransDeployEffects->SetText(OrvikTrans::Str("출전효과"));
    TextTransPassive->SetText(OrvikTrans::Str("전체 패시브"));
    // The order here is the meaning of the index that SortIcon receives, so a new entry has to be
    // added in both places.
    SortDropdown->SetOptions({OrvikTrans::Str("희귀도"), OrvikTrans::Str("레벨"), OrvikTrans::Str("속성")});
    TextTransDeployEffectsTitle->SetText(OrvikTrans::Str("출전효과"));
    TextTransPassiveTitle->SetText(OrvikTrans::Str("레벨 패시브 효과 (출전하지 않아도 적용)"));
}

// Handlers are added, not replaced, so this belongs to the one-time part of OnShow; a second call
// would make each click act twice.
void UI_PetSetting::SetButtonsCallback() {
    ButtonCloseDetail->OnClick.Add({this, [this] {
                                        // While the pet quest is still current, the finger moves
                                        // on to the button that leaves the screen.
                                        if (Quests::GetCurrentNewbieQid(true) == BeginnerQuests::Pet)
                                            SetFinger(Ref<SceneObject>(ButtonClose->Object()));
                                        else
                                            SetTutorial();
                                        JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
                                        ShowOffItemInfo(true);
                                        ClearSelectedItem();
                                    }});
    TogglePassive->OnValueChanged.Add({this, [this](bool) { RefreshSummary(); }});
    ToggleDeployEffects->OnValueChanged.Add({this, [this](bool) { RefreshSummary(); }});
    EnchantButton->OnRepeatEnd().Add({this, [this] { EnchantStep(); }});
    PromoteButton->OnClick.Add({this, [this] { Promote(); }});
    SortDropdown->OnValueChanged.Add({this, [this](int index) {
                                          JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
                                          SortIcon(index);
                                      }});
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->ButtonClick);
                                  Close();
                              }});
    ButtonHelp->OnClick.Add({this, [] {
                                 if (!UI_LobbyMain::Instance || !UI_RootFront::Root) return;
                                 const Ref<SceneObject> page =
                                     Instantiate(UI_LobbyMain::Instance->ResPopupLobbyInfo, UI_RootFront::Root);
                                 if (const Ref<UI_LobbyInfo> info = page->GetComponent<UI_LobbyInfo>())
                                     info->Init(InfoIndex::PET);
                             }});
    ButtonSlot1->OnClick.Add({this, [this] { ChooseSlot(1); }});
    ButtonSlot2->OnClick.Add({this, [this] { ChooseSlot(2); }});
    ButtonPresetName->OnClick.Add({this, [this] { EditPresetName(); }});
    // The index is captured by value, since the loop variable is gone by the time a toggle fires.
    // A toggle also reports being switched off, so just the one turned on selects its preset.
    for (int i = 0; i < int(PresetToggles.size()); ++i)
        PresetToggles[i]->OnValueChanged.Add({this, [this, i](bool on) {
                                                  if (on) SelectPreset(i);
                                              }});
}

// Invokes the buttons' own click events, so the back key brings the same sound, tutorial step and
// cleanup as a tap. With the detail open it closes that first, and the next press leaves the
// screen.
void UI_PetSetting::RunBackKey() {
    if (ObjItemInfo->IsActive())
        ButtonCloseDetail->OnClick();
    else
        ButtonClose->OnClick();
}

void UI_PetSetting::SetFinger(const Ref<SceneObject>& target) {
    if (HelpMgr::Instance && target) HelpMgr::Instance->SetTutorialFinger(target, FingerScale);
}

void UI_PetSetting::SetCurNewbidQid() {
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
}

void UI_PetSetting::SetTutorial() {
    if (CurNewbieQid != BeginnerQuests::Pet) {
        if (!JOption::Instance || JOption::Instance->Option.IsOpenPetSettingHelp) return;
        ButtonHelp->OnClick();
        JOption::Instance->Option.IsOpenPetSettingHelp = true;
        JOption::Instance->Save();
        return;
    }
    // Set silently, because the dropdown's own handler would also play the click sound; the sort
    // it would have done is therefore called by hand.
    SortDropdown->SetValueSilently(SortByElement);
    SortIcon(SortByElement);
    if (HelpMgr::Instance && UI_RootFront::Root)
        HelpMgr::Instance->StartHelp(PetHelpGuide, UI_RootFront::Root, {}, false);
    for (const Ref<UI_IconPet>& icon : InventoryIcons())
        if (icon->_id == TutorialPet) {
            SetFinger(Ref<SceneObject>(icon->Object()));
            break;
        }
}

// Life cycle.

void UI_PetSetting::OnCreate() {
    UI_BackKey::Attach(*this, "ui_petsetting", {this, [this] { RunBackKey(); }});
}

// Everything up to the IsFirstInstance test runs on each show, and the rest runs once. Work that
// must follow a change made elsewhere belongs in the first part, while callbacks and the hero
// figure belong in the second.
void UI_PetSetting::OnShow() {
    if (!IsFirstInstance && PresetToggles.size() > 0 && JOption::Instance) {
        // The toggles change silently so that their handlers do not call SelectPreset; the one
        // call below does it once for the final choice.
        for (const Ref<Toggle>& toggle : PresetToggles)
            toggle->SetIsOnSilently(false);
        // The saved index may not fit the toggles present: with 5 toggles, 7 becomes 4 and -1
        // becomes 0. The size test above keeps the upper bound from falling below the lower one,
        // which clamp does not allow.
        const int idx = std::clamp(JOption::Instance->Option.equippedPresetIdx, 0, int(PresetToggles.size()) - 1);
        PresetToggles[idx]->SetIsOnSilently(true);
        SelectPreset(idx);
    }
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
    SetTutorial();
    ShowInventory(true);
    // The selection is dropped before SetInvenContents, which may destroy the very icon it refers
    // to.
    if (SelectedIcon && SelectedIcon->ImageSelected) SelectedIcon->ImageSelected->SetActive(false);
    SelectedIcon = nullptr;
    SelectedItemId.reset();
    SetInvenContents();
    for (const Ref<Skeleton>& effect : MainOptionEffects)
        if (effect) effect->Object().SetActive(false);
    if (DamageEffect) DamageEffect->Object().SetActive(false);
    if (GaugeEffect) GaugeEffect->Object().SetActive(false);
    if (UI_Lobby::Instance) UI_Lobby::Instance->Object().SetActive(false);

    if (!IsFirstInstance) return;
    if (JUser::Instance) JUser::Instance->SetMenuNotification(MenuNotificationType::PET);
    IsFirstInstance = false;
    SetInvenCanvasSize();
    // Recorded after the layout is done, so OnUpdate reacts just to later changes of size.
    lastSize = Object().Rect().Size();
    CurHid = 1001;
    Hero = HeroFactory::MakeHeroSpineForUI(ToText(CurHid), CharacterSlot, 1);
    if (const Ref<SpineRenderer> renderer = Hero->GetComponent<SpineRenderer>())
        renderer->UpdateCachedRemappedAttachment(false);
    SetEquipped();
    SetButtonsText();
    SetButtonsCallback();
    // EquipAll is handed item ids but no hero, so the hero is named first.
    Common::JStat::SetHero(CurHid, false);
    Common::JStat::EquipAll(JEquipmentData::Instance->FindEquippedIdAll(CurHid));
    ToggleDeployEffects->SetIsOnSilently(true);
    // The toggle above was set silently, so its handler did not run and the summary has to be
    // drawn by hand.
    RefreshSummary();
    SetTutorial();
}

// Compares the size on each update, and lays out again when it differs from the last one. Before
// the first show has finished its setup, it does nothing.
void UI_PetSetting::OnUpdate() {
    const Vec2 size = Object().Rect().Size();
    if (IsFirstInstance || size == lastSize) return;
    lastSize = size;
    // The safe area goes first, because SetInvenCanvasSize measures the parent that it may resize.
    if (!LeftRegions.empty() && LeftRegions[0]->Parent())
        if (const Ref<UI_SafeArea> safe = LeftRegions[0]->Parent()->GetComponent<UI_SafeArea>()) safe->SetSafeArea();
    SetInvenCanvasSize();
}

// The lobby is switched on before this screen goes off, so it is already active when OnHide
// repacks its hero.
void UI_PetSetting::Close() {
    if (UI_Lobby::Instance) UI_Lobby::Instance->Object().SetActive(true);
    Object().SetActive(false);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
}

void UI_PetSetting::OnHide() {
    // The fingers point at widgets of this screen, so they go when it is hidden. The slot chooser
    // is closed as well, or it would still be open on the next show.
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFingerAll();
    SlotChooser->SetActive(false);
    if (UI_LobbyMain::Instance) {
        UI_LobbyMain::Instance->SetTutorial();
        UI_LobbyMain::Instance->InitButtonCallbackDungeon();
        UI_LobbyMain::Instance->SetUIButtonEnable();
    }
    if (StagePreview::Instance) StagePreview::Instance->RepackHero(1001);
    if (UI_Lobby::Instance) UI_Lobby::Instance->RepackHero(1001);
    UI_TopBar::UpdateValues();
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
}
