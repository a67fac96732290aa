// The costume screen: the hero dressed in her gear and costumes, the four costume slots over the gear she wears, the
// costumes owned one icon a level, and the passives of them all. Its second view makes costumes, one level at a time,
// from a piece of equipment, gold, the part's magic stones and, for some levels, costume materials. Wearing is decided
// here and kept in the worn-costume file until a battle starts; making is the server's.
#pragma once

#include "engine/render/Sprite.h"
#include "game/framework/Singleton.h"

#include <string>
#include <vector>

class Button;
class Image;
class JPopup_UpgradeResult;
class GridLayout;
class Skeleton;
class SpineRenderer;
class Text;
class Toggle;
class UI_Costume_ItemInfo;
class UI_IconCostume;
class UI_IconEquipment;
class UI_IconItem;
class Value;
struct CostumeEquipData;

// The singleton base leaves one screen that other classes reach directly, which is why the fields
// and most methods are public. Selection state lives in these fields and not in arguments, so a
// method that changes the selection affects every later call that reads it.
class UI_Costume : public Singleton<UI_Costume> {
public:
    // Templates
    Ref<UI_IconEquipment> IconRes, IconResUpgrade;
    // An icon type of its own, apart from the equipment icons above: the making methods overload
    // on the two types to tell a costume from a piece of gear.
    Ref<UI_IconCostume> IconResCostume;
    Ref<JPopup_UpgradeResult> ResUpgradePopup;

    // The inventory view
    Ref<SceneObject> Inven, ContentsInven, SlotChar, SlotEquip_1, SlotEquip_2, SlotEquip_3, SlotEquip_4;
    Ref<SceneObject> OrginRightTransform, TransformFirstInven, TransformEquipButton, TransformEnchantButton;
    Ref<SceneObject> TransformVerticalMenu, TransformHorizontalMenu, TransformFilterMenus, TransformButtons;
    std::vector<Ref<SceneObject>> RegionsLeft, RegionsRight;
    Ref<GridLayout> GridLayoutGroup, GridLayoutGroupUpgrade;
    std::vector<Ref<Image>> ImageSlot, ImageSlot_Icon, ImageToggleStepIcon;
    // Seven separate sprites and not a list, so a grade from 1 to 7 has to be matched to its field
    // by name. An eighth grade would need a new field as well as a new case wherever one is
    // picked.
    Sprite ImageIconGrade_1, ImageIconGrade_2, ImageIconGrade_3, ImageIconGrade_4, ImageIconGrade_5, ImageIconGrade_6,
        ImageIconGrade_7;
    std::vector<Sprite> ImageIconPosNum;
    Ref<UI_Costume_ItemInfo> ItemInfo, ItemInfo_right;
    Ref<SceneObject> ObjHasUpgradable, ObjSpecialProduce, ObjTutorialEffect;
    Ref<Toggle> ToggleAll, ToggleHead, ToggleArmor, ToggleWeapon, ToggleWing;
    Ref<Toggle> ToggleStep_1, ToggleStep_2, ToggleStep_3;
    Ref<Button> ButtonClose, ButtonHelp, ButtonCloseItemInfo, ButtonCloseItemInfo_right, ButtonCloseUpgrade;
    Ref<Button> ButtonAllUpgrade, ButtonAllMaterialUpgrade;
    Ref<Text> TextTransMenuName, TextTransAllUpgrade, TextTransAllUpgrade_Mat, TextTransFilterAll,
        TextTransFilterAllByUpgrade, TextTransStepSelect, TextTransNoCostume, TextTransButtonEnchant,
        TextTransButtonEquip, TextStep1, TextStep2, TextStep3, textInfoContents;

    // The making view
    Ref<SceneObject> ItemUpgradeInfo, ScrollViewTargetList, ScrollViewMaterialList, ContentsUpgrade,
        ContentsUpgrade_Material;
    Ref<SceneObject> NormalUpgradeLeft, ObjSample, ObjSlot, SlotUpgradeMain, SlotUpgradeSub_1, SlotUpgradeSub_2;
    Ref<SceneObject> SpecialUpgradeLeft, ObjMaterialSample, ObjMaterialSlot, SlotMaterialUpgradeMain,
        SlotMaterialUpgradeSub_Equip, ObjOrgMaterialSlot;
    // Icons and amount texts are held in two lists of the same types that SetMaterialListIcon
    // takes side by side. Nothing in the types ties their lengths together.
    std::vector<Ref<UI_IconItem>> MaterialList;
    std::vector<Ref<Text>> MaterialAmoutList;
    Ref<Button> ButtonUpgradeRun;
    Ref<Text> TextUpgradeRunGold, TextUpgradeRunStone;
    std::vector<Ref<SceneObject>> ObjNeedStoneByUpgrade;
    Ref<SceneObject> ImageNormalBackground, ImageSampleBackground, SlotPreview, SlotPreviewUpgrade,
        UpgradeRightTransform, UpgradeToggleObj;
    Ref<Toggle> ToggleSpecCheck, ToggleAll_Upgrade, ToggleHead_Upgrade, ToggleArmor_Upgrade, ToggleWeapon_Upgrade,
        ToggleWing_Upgrade;
    Ref<Text> TextTransUpgradeDesc, TextTransNoMaterial, TextTransUpgradeExplain, TextTransSelectMaterialExplain,
        TextTransUpgradeSpecCheckToggle, TextTransButtonUpgradeRun, TextTransUpgradeMainSrc, TextTransMatUpgradeMainSrc,
        TextTransUpgradeSubSrc, TextTransMatUpgradeSubSrc;
    std::vector<Ref<Text>> SampleTexts; // the sample panels' labels, in the order of SampleKeys()

    int CurHid = 0;
    // The filter choice is kept once for the inventory and once for the making view. Both start at
    // -1, which no zero-based index can equal, so neither matches a toggle until one has been set.
    int SelectedToggle = -1;
    int SelectedToggleByUpgrade = -1;
    // Empty until an icon is selected, so it has to be tested before use. The id below starts at 0
    // in the same way, and the two must be changed together to describe one selection.
    Ref<UI_IconCostume> SelectedIcon;
    int SelectedItemId = 0;
    // A plain vector does not reject duplicates, so the same hid can be in it twice unless the
    // code that adds to it checks first.
    std::vector<int> ChangedHids;
    int CurNewbieQid = 0;
    Ref<SpineRenderer> Hero;
    bool UpgradeSpecCheck = true;
    // Matches the flag that ShowItemUpgradeInfo takes: true for the normal panel, false for the
    // special one.
    bool NormalUpgrade = true;
    bool IsEnableMake = true;
    // The making selection is spread over this id, the icons below and the shared costume data.
    // Clearing only some of them would leave a half-selected recipe.
    int SelectedUpgradeOrgItemId = 0;
    Ref<UI_IconCostume> SelectedUpgradeOrgIcon, SelectedUpgradeOrgMaterialIcon;
    Ref<UI_IconEquipment> SelectedUpgradeSrcIcon_1;
    Shared<CostumeEquipData> OrgUpgradeItemData;
    int DefaultCellSize = 110;
    int MinCellSize = 90;

    // Wearing, for the information panel
    void EquipItem(const std::string& id, int cid, const Action<>& callback = {});
    bool UnequipItem(const std::string& id);
    void UpdateIconEquipStateWithFilter(const std::string& id, bool upgrade);
    // The string and int overloads are chosen by argument type alone, so converting an id to a
    // number changes which lookup runs. Both are const and cannot alter the screen's own fields.
    Ref<SceneObject> GetTargetSlot(const std::string& id) const;
    Ref<SceneObject> GetTargetSlot(int cid) const;
    // The slot may be left out, in which case an empty reference arrives and must not be followed
    // without a test.
    bool IsEnableToEquip(const std::string& id, int level, const Ref<SceneObject>& slot = {}) const;
    void RemoveCurNewbieQid(int qid);
    void SelectItem(const Ref<UI_IconCostume>& icon);
    void ShowInventory(bool closeItemInfo);
    void ShowOffItemInfo(bool updateHero);
    void ShowItemInfo(bool right, bool updateHero);
    void SetPassiveText();
    void RefreshStat(bool preview = false);
    void SetInvenContents();
    void SetEquipped();
    void SetEquippedIcon();
    void SetHeroEquipAll();
    void SetNotifyObjects();
    void ClearSelectedItem();
    void RunBackKey();
    // The two flags sit next to each other and are both bool, so swapping them at a call compiles
    // without complaint.
    void SetCostumeStepToggle(int lv, bool isUpgrade, bool includeOn);
    void SetCostumeStepIcon(int cid);
    std::string GetEquippedIDByEquipType() const;
    void SetCurNewbidQid();
    void SetTutorialEffect(int step);
    // Fits the two halves to the screen's width.
    void FitLayout();

    // Making
    void ShowItemUpgradeInfo(bool normal);
    void InitUpgradeList(const std::string& type);
    // The overloads differ only in icon type. A bare {} would fit both and be ambiguous, so an
    // empty selection has to be passed as a typed reference.
    void SelectUpgradeTargetItem(const Ref<UI_IconCostume>& icon);
    void SelectUpgradeTargetItem(const Ref<UI_IconEquipment>& icon);
    void SelectUpgradeOrgItem(const Ref<UI_IconCostume>& icon);
    void AskLockEquipment(const Ref<UI_IconEquipment>& icon);
    void SelectUpgradeSrcItem(const Ref<UI_IconEquipment>& icon);
    void SelectUpgradeOrgMaterialItem(const Ref<UI_IconCostume>& icon);
    // Callable with no icon, unlike DeselectUpgradeSrcItem, which has to be told which piece to
    // let go.
    void DeselectUpgradeOrgItem(const Ref<UI_IconCostume>& icon = {});
    void DeselectUpgradeSrcItem(const Ref<UI_IconEquipment>& icon);
    void InitUpgradeMaterialList();
    void SetMaterialListIcon(const std::vector<Ref<UI_IconItem>>& icons, const std::vector<Ref<Text>>& texts,
                             const std::string& cid, int level);
    // The list of ids to keep is a pointer, so a caller can pass null when there is none. The
    // third argument is a level here but a grade in the method below; both are int, so mixing them
    // up goes unnoticed by the compiler.
    void _SetAllUpgradeIcons(bool enable, int exceptEid, int exceptLv, const std::vector<std::string>* keep);
    void _SetAllUpgradeMaterialIcons(bool enable, int exceptEid, int exceptGrade, const std::vector<std::string>* keep);
    void SetItemUpgradeRunButtonText(int cid, int level);
    void SetItemUpgradeButtonColor(int cid, int level);
    void SetDefaultUpgradeButtonColor();
    void SetButtonUpgradeRunOnOff(bool on);
    void InitUpgradeOrg();
    void InitUpgradeSrc();
    void PreviewCostume(int cid, int level);
    void UpgradeResult(const Value& reply);
    void RefreshEquippedIconSlot(const std::string& id);
    void RefreshResources();
    void RunUpgrade();
    void ToggleSpecChanged(bool on);

private:
    // The four overrides are private because the framework calls them through the base class;
    // other code cannot call them on this type.
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void FirstShow();
    void InitTexts();
    void InitUpgradeTexts();
    void InitButtons();
    void CloseItemInfo();
    void CloseRightItemInfo();
    void ShowMakingList();
    void OpenSpecialMaking();
    void InitFilterToggles();
    void Close();
    static void OpenHelp();
    void IconToSlot(const Shared<CostumeEquipData>& costume, const Ref<SceneObject>& slot);
    void CloseScreen();
    void BackToInventory();
    void SortUpgradeList();
    void SendUpgrade();

    bool isShownOnce = false;
    // No real width is negative, so the first width measured always differs from this starting
    // value.
    float fittedWidth = -1;
    int addedGold = 0;
    std::vector<int> addedStones;
    std::string consumedPieceId;
};
