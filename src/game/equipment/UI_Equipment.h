// The equipment screen: the hero in its gear, the six worn slots, the inventory, the stat panel, five presets, and the
// tabs that hold the workshop pages and the option re-roll. The lobby makes it once and shows it again; it hides itself
// and calls the lobby back when it closes. Wearing is decided here and kept in the local preset files; every growth
// operation goes to the server, from the re-roll view here, the item panel or a workshop page.
#pragma once

#include "base/data/Shared.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

// Gathers a screen's selection state, widget references and operations in one component, so that
// its tabs can work on the same item. The inventory and re-roll code look the item up by
// SelectedItemId when a step or a server reply needs it, because replies are applied to the item
// store in between. CurHid decides whose worn items leave the inventory and count in the stats. A
// refill of the inventory ends in the filter pass. A re-roll goes from ShowItemOptionChangeInfo to
// RecvOptionChangeRun and then to one of two decisions, with LockedBackButton set while that
// choice is open.
class Button;
class Dropdown;
class GridLayout;
class Image;
class JPopup_UpgradeResult;
class SpineRenderer;
class Text;
class Toggle;
class UI_Equipment_Auto_Upgrade;
class UI_Equipment_ItemInfo;
class UI_IconEquipment;
class UI_PageEquipment;
class UI_PageEquipReset;
class Value;
struct EquipData;

// Icons are tied to items by id, not by pointer. An icon can therefore outlive its item for a
// moment, and code that goes from icon to item has to expect an empty lookup.
class UI_Equipment : public Component {
public:
    // The grade sort depends on this value: on inven, equal grades can fall back to level, while
    // on any other tab they go straight to the part.
    enum class TabType { inven = 0, upgrade = 1, disassemble = 2, option = 3, awaken = 4, reset = 5 };

    // State.
    TabType CurTab = TabType::inven;
    // Key for FindEquippedIdAll. The ids it returns are hidden from the inventory and passed to
    // JStat::EquipAll, so a change here calls for a new filter pass and new stats.
    int CurHid = 0;
    std::vector<int> ChangedHids;
    // An id and not a pointer, since the item may be gone or replaced once a reply is applied.
    // Look it up again after each ApplyData and handle an empty result.
    std::string SelectedItemId;
    Ref<UI_IconEquipment> SelectedIcon;
    int SelectItemPosNum = -1;
    // Part filter of the inventory: below 0 shows every part, otherwise 0 to 4 is compared with
    // pos_num, where 5 has first been folded into 4.
    int SelectedToggle = -1;
    // The same filter for the icons under ContentsUpgrade. It is held apart so that filtering one
    // list leaves the other as it was.
    int SelectedToggleByUpgrade = -1;
    // Must match the sort in use, because it breaks the loop between SortByGradeReverse and
    // SortByLevel, which call each other on ties. With 2 the order is level, grade, part; on the
    // inventory tab with another value, the grade sort runs grade, level, part.
    int SelectSortDropDownIndex = 0;
    int CurNewbieQid = 0;
    // SetActiveCompareInfo turns this on while a re-rolled result waits for a decision. Clicks on
    // the two option icons are ignored during that time, so the view cannot be closed through them
    // with the choice still open.
    bool LockedBackButton = false;
    bool IsFirstInstance = true;
    bool IsEmptyEquipType = false;
    // Items made by promotion or awakening during this visit; they keep their new mark when the screen is left.
    std::vector<std::string> NewUpgradeResultIds;
    std::vector<std::string> SelectedDisassembleIds;
    std::vector<std::string> SelectedUpgradeIds;
    bool UpgradeSpecCheck = true;
    bool UpgradeOneMode = false;
    // Both show the same item. They are made when the re-roll view is first filled and later
    // pointed at another item by changing their id, so their click handler is set once.
    Ref<UI_IconEquipment> SelectedOptionChangeStayIcon, SelectedOptionChangeResultIcon;
    // The rolled copy that goes out with a re-roll request. The comparison on screen does not read
    // it: that comes from ChangeTempEquipment in the item store.
    Shared<EquipData> changedOptionData;
    Ref<SpineRenderer> Hero;
    int DefaultCellSize = 110, MinCellSize = 90;

    // Templates and colours.
    Ref<UI_IconEquipment> IconRes, IconResUpgrade;
    // Template for MakeResultPopup. The mythic re-roll clones it twice, first for the choice of
    // option and then for the result.
    Ref<JPopup_UpgradeResult> ResUpgradePopup;
    Ref<UI_Equipment_Auto_Upgrade> ResAutoUpgrade;
    Color ColorUp, ColorDown, ColorNormal;

    // Panels and containers.
    Ref<SceneObject> Inven, ItemUpgradeInfo, ItemDisassembleInfo, ItemOptionChangeInfo, ItemAwakenInfo;
    // The order of the children is the order of the sort. ContentsOptionChange loses all its
    // children whenever the re-roll view is filled or closed, so nothing lasting may be put there.
    Ref<SceneObject> ContentsInven, ContentsUpgrade, ContentsDisassemble, ContentsOptionChange;
    // The re-roll code updates the sub-options of the right-hand panel, so that panel has to exist
    // before a comparison is opened or closed.
    Ref<UI_Equipment_ItemInfo> ItemInfo, ItemInfo_right;
    Ref<SceneObject> OrginRightTransform;
    Ref<SceneObject> SlotEquip_1, SlotEquip_2, SlotEquip_3, SlotEquip_4, SlotEquip_5, SlotEquip_6;
    std::vector<Ref<SceneObject>> SlotList;
    Ref<SceneObject> SlotChar, SlotCanvas;
    std::vector<Ref<UI_PageEquipment>> EquipPages;
    Ref<UI_PageEquipReset> ItemResetObj, ItemResetInfo;
    std::vector<Ref<SceneObject>> RegionsLeft, RegionsRight;
    Ref<SceneObject> RegionLeftInCharInfo, RegionRightInCharInfo;
    Ref<SceneObject> TransformVerticalMenu, TransformHorizontalMenu, TransformFilterMenus, TransformButtons;
    Ref<GridLayout> GridLayoutGroup, GridLayoutGroupUpgrade, GridLayoutGroupDisassemble;
    Ref<SceneObject> TransformFirstInven, TransformEquipButton, TransformEnchantButton, ButtonCloseTutorialObj,
        ButtonAllUpgradeTutorialObj, ObjHasUpgradable;

    // Labels.
    Ref<Text> TextTransStatPower, TextTransStatHP, TextTransStatCri, TextTransStatCriDamage, TextTransStatSpeed,
        TextTransStatDef, TextTransStatAtkSpeed, TextTransStatEvasion, TextTransMenuName, TextTransAllUpgrade,
        TextTransButtonUpgrade, TextTransAllDisassemble, TextTransButtonReset, TextTransButtonReset_2,
        TextTransButtonDisassembleAll, TextTransFilterAll, TextTransButtonEnchant, TextTransButtonEquip,
        TextTransOptionChangeTitle, TextTransOptionChangeDesc, TextTransButtonOptionChange, TextTransButtonChange,
        TextTransButtonMythicOptionChange, TextTransStayDesc, TextTransStayButton, TextTransChangeDesc,
        TextTransChangeButton, TextTransNoEquipment, TextTransButtonAwaken, TextTransPresetTitle;
    std::vector<Ref<Text>> TextTransButtonCompare;

    // Controls.
    Ref<Button> ButtonClose, ButtonCloseItemInfo, ButtonCloseItemInfo_right, ButtonUpgrade, ButtonAllUpgrade,
        ButtonAllDisassemble, ButtonAwaken, ButtonReset, ButtonReset_2, ButtonOptionChange, ButtonCloseOptionChange,
        ButtonOptionChangeRun, ButtonMythicOptionChangeRun, ButtonOptionResultStay, ButtonOptionResultChange,
        ButtonSetPresetName, ButtonEnchant;
    // A refill of the inventory hides all of these.
    std::vector<Ref<Button>> ButtonCompare; // by "pos_num"
    // Gets its first value from the saved equipInvenSortIndex, with a negative index raised to 0.
    Ref<Dropdown> DropdownInvenSort;
    Ref<Toggle> ToggleAll, ToggleHead, ToggleArmor, ToggleWeapon, ToggleWing, ToggleRing;
    std::vector<Ref<Toggle>> PresetToggles;

    // The stat panel: a value, up, down, empty, focus and empty focus for each of eight rows.
    Ref<Text> TextValuePower, TextValueHp, TextValueCri, TextValueCriDamage, TextValueSpeed, TextValueDef,
        TextValueAtkSpeed, TextValueEvasion;
    Ref<SceneObject> ImagePowerUp, ImagePowerDown, ImagePowerEmpty, ImagePowerFocused, PowerEmptyFocused;
    Ref<SceneObject> ImageHpUp, ImageHpDown, ImageHpEmpty, ImageHpFocused, HpEmptyFocused;
    Ref<SceneObject> ImageCriUp, ImageCriDown, ImageCriEmpty, ImageCriFocused, CriEmptyFocused;
    Ref<SceneObject> ImageCriDamageUp, ImageCriDamageDown, ImageCriDamageEmpty, ImageCriDamageFocused,
        CriDamageEmptyFocused;
    Ref<SceneObject> ImageSpeedUp, ImageSpeedDown, ImageSpeedEmpty, ImageSpeedFocused, SpeedEmptyFocused;
    Ref<SceneObject> ImageDefUp, ImageDefDown, ImageDefEmpty, ImageDefFocused, DefEmptyFocused;
    Ref<SceneObject> ImageAtkSpeedUp, ImageAtkSpeedDown, ImageAtkSpeedEmpty, ImageAtkSpeedFocused, AtkSpeedEmptyFocused;
    Ref<SceneObject> ImageEvasionUp, ImageEvasionDown, ImageEvasionEmpty, ImageEvasionFocused, EvasionEmptyFocused;

    // The option re-roll view.
    Ref<SceneObject> SlotOptionStay, SlotOptionChange;
    // Templates for the lines of the candidate list. Each clone is switched on explicitly, so the
    // templates themselves can stay inactive.
    Ref<Text> ResTextSubTitle, ResTextSubDesc;
    // Rows of the item's present options. The number of titles sets the number of rows, and the
    // other two lists are read with at(), so they need at least as many entries.
    std::vector<Ref<Text>> TextSelectEquipSubTitle, TextSelectEquipSubDesc, TextSelectEquipSubGrade;
    // The same rows for the re-rolled item, with the same rule on lengths.
    std::vector<Ref<Text>> TextChangeEquipSubTitle, TextChangeEquipSubDesc, TextChangeEquipSubGrade;
    // The row is blanked unless the item has grade 7 or more and a mythic option.
    Ref<Text> TextSelectMythicEquipSubTitle, TextSelectMythicEquipSubDesc, TextSelectMythicEquipSubGrade;
    Ref<Text> TextChangeMythicEquipSubTitle, TextChangeMythicEquipSubDesc, TextChangeMythicEquipSubGrade;
    // RefreshOptionChange lists these in the order head, armor, weapon, wing, ring, and the
    // clamped pos_num is the index into that list. The objects below must keep the same order.
    Ref<Text> TextOptionChangeStone_Head, TextOptionChangeStone_Armor, TextOptionChangeStone_Weapon,
        TextOptionChangeStone_Wing, TextOptionChangeStone_Ring, TextOptionChangeDia;
    Ref<SceneObject> ObjOptionChangeStone_Head, ObjOptionChangeStone_Armor, ObjOptionChangeStone_Weapon,
        ObjOptionChangeStone_Wing, ObjOptionChangeStone_Ring, ObjOptionChangeDia;
    // The first group shows while no decision is pending, and the other two while one is.
    // SetActiveCompareInfo switches them together.
    Ref<SceneObject> ObjSelectButtonGroup, ObjStayButtonGroup, ObjChangeGroup;
    Ref<Text> TextTransOptionChangeDescView;

    // The frame.
    void SwitchTab(TabType tab);
    void ShowEquipPage(TabType tab, const std::string& title);
    void ShowEquipPage(const Ref<UI_PageEquipment>& page, TabType tab, const std::string& title);
    Ref<UI_PageEquipment> GetCurPage() const;
    void ShowInventory(bool closeItemInfo);
    void RefreshResources();
    void SetNotifyObjects();
    // Destroys a slot's icon whose id is either one given, and refreshes the others.
    void RefreshEquippedIconSlot(const std::optional<std::string>& removeId_1,
                                 const std::optional<std::string>& removeId_2);
    void RefreshEquippedIconSlot();
    void RefreshDisassembleListIconState();
    void ShowItemResetInfo();
    void SetTutorialEffect(int step, bool isEquipped);
    void SetCurNewbidQid();
    void RemoveCurNewbieQid(int qidCondition);
    void RunBackKey();
    // Lays the two halves out for the screen's width.
    void Layout();

    // The inventory.
    void SetInvenContents();
    // The upgrade flag picks both the container and the filter. A given id has that one icon
    // refreshed. For unEquipId only its presence counts: it has every icon left visible in the
    // inventory refreshed.
    void UpdateIconEquipStateWithFilter(const std::optional<std::string>& id, bool upgrade,
                                        const std::optional<std::string>& unEquipId);
    void SetInitInvenSort();
    // Index 0 sorts by grade from the top, 1 by set and 2 by level from the top. Any other index
    // leaves the order alone.
    void SortInvenIcon(int idx);
    // Index 0 sorts by grade from the bottom and 1 from the top; 2 and 3 sort by part and eid,
    // with grade rising or falling inside equal eids. Other indexes do nothing.
    void SortIcon(const Ref<SceneObject>& container, int idx);
    // In this family a negative result puts a before b. Each comparison passes a tie on to the
    // next and the chains end in SortByID, while a null icon or an id without an item gives 0.
    int SortByGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByPosNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortBySetNum(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByGradeReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByLevel(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByName(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByEIDNormalGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByNameReverse(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByEIDReverseGrade(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByGradeEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByGradeReverseEID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;
    int SortByID(const Ref<UI_IconEquipment>& a, const Ref<UI_IconEquipment>& b) const;

    // Wearing and presets.
    using EquipCallback = Action<const std::optional<std::string>&>;
    void EquipItem(const std::string& id, int eid, const EquipCallback& callback, int presetIdx);
    bool IsEnableToEquip(const std::string& id, const Ref<SceneObject>& slot = {}) const;
    bool UnequipItem(const std::string& id, int presetIdx);
    void EquipItemAll(int presetIdx);
    bool UnequipItemAll(int presetIdx);
    void DestroyAllSlot();
    void SetEquipped();
    void IconToSlot(const std::string& id, const Ref<SceneObject>& slot);
    Ref<SceneObject> GetTargetSlot(const std::string& id) const;
    Ref<SceneObject> GetTargetSlot(int eid) const;
    int GetEquipType(int eid) const;
    void UnequipPetItemAll(int presetIdx);
    void EquipPetItemAll(int presetIdx);

    // Selection, comparison and the stat panel.
    void SelectItem(const Ref<UI_IconEquipment>& icon);
    void ShowItemInfo(bool equipped);
    void CloseItemInfo();
    void ClearSelectedItem();
    void ShowOffItemInfo(bool updateHero);
    std::string GetEquippedIDByEquipType() const;
    Ref<UI_IconEquipment> GetEquippedIconByEquipType() const;
    void SetButtonCompare();
    void RefreshStat(bool isPreview);

    // The option re-roll.
    void ShowItemOptionChangeInfo();
    void RefreshOptionChange();
    // Fills the left rows when isOrigin is true and the right ones otherwise. A null item is
    // allowed and blanks them.
    void RefreshOptionListText(const Shared<EquipData>& item, int rare, bool isOrigin);
    void SetActiveCompareInfo(bool active);
    // Sends the request as well as handling its reply; the resource checks happen here too.
    void RecvOptionChangeRun();
    // Takes the new options by sending decision 1. KeepOldOptions is its counterpart with 0.
    void RecvOptionResultChange();
    // Needs a filled inventory, since org_id is searched among its icons.
    void AutoOpenOptionChangeInfo(const std::string& org_id);
    void CloseOptionChangeInfo();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void ShowFirstTime();
    void InitTransTexts();
    void WireControls();
    void WireWithSound(const Ref<Button>& button, void (UI_Equipment::*step)());
    void WireWorkshopButtons();
    void WireOptionChange();
    void WireFilters();
    void WirePresets();
    void Close();
    void OpenRequestedSlot();
    std::vector<Ref<SceneObject>> Slots() const;
    void SortChildren(const Ref<SceneObject>& container,
                      int (UI_Equipment::*compare)(const Ref<UI_IconEquipment>&, const Ref<UI_IconEquipment>&) const);
    void RestorePresets();
    // Back to the first preset: the option saved, and its items and pets stored as the first and the current state.
    void StartOnFirstPreset();
    void SetPresetTitle();
    void SwitchPreset(int i);
    void SetStatValueColor(float old, float cur, const Ref<Text>& text, const Ref<SceneObject>& up,
                           const Ref<SceneObject>& down, const Ref<SceneObject>& empty, const Ref<SceneObject>& focus,
                           const Ref<SceneObject>& emptyFocus);
    void FillOptionCandidates();
    void RunMythicOptionChange();
    void KeepOldOptions();
    // Takes null and then does nothing. A worn item leads to real stats, an unworn one to a
    // preview.
    void RebuildStatsFor(const Shared<EquipData>& item);
    // The item must not be null, because its id is read at once.
    Ref<JPopup_UpgradeResult> MakeResultPopup(const Shared<EquipData>& item);
    void OpenUpgradePage();
    void OpenDisassemblePage();
    void OpenAwakenPage();
    void OpenResetPage();
    void ClosePage();
    void ShowPage(int index, bool shown, bool toFront = false);
    void HostPages();
    Ref<UI_PageEquipment> GetPage(int index) const;
    void InitResetLeftPage(const Ref<UI_PageEquipment>& page);

    Vec2 lastSize;
};
