// The detail panel of the costume screen, which holds two: a costume in the inventory (its passives by level, and
// wearing or taking it off), a costume level to make, or a piece of equipment offered as the making's material.
// The panel shows and forwards; the costume screen does the wearing and the making.
#pragma once

#include "base/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Button;
class Image;
class RepeatButton;
class ScrollView;
class Skeleton;
class Text;
class UI_Costume;
class UI_IconCostume;
class UI_IconEquipment;
class UI_IconItem;
struct EquipData;

// Two kinds of icon can be handed in, and two show methods draw the panel, each with its own steps
// below. Neither show method takes an item: the selection lives in the members, and the arguments
// say which parts to redraw.
class UI_Costume_ItemInfo : public Component {
public:
    Ref<UI_Costume> Costume;
    Ref<UI_IconCostume> IconResCostume;
    Ref<UI_IconEquipment> IconRes;
    ::Color ColorEnableSetOption, ColorDisableSetOption;
    Sprite UnEquipButtonSprite, EquipButtonSprite;
    Ref<Button> ButtonCloseItemInfo;
    Ref<SceneObject> TransformItemInfoImage;
    Ref<Text> TextItemNameInfo, TextTransEquipped, TextItemGradeInfo;
    Ref<Skeleton> EffectEnchantIcon, EffectEnchantMainOption;
    Ref<Text> TextMainOption, TextValueMainOption;
    Ref<SceneObject> ObjMainOption;
    Ref<Text> TextMainSkill;
    Ref<SceneObject> ObjMainSkill;
    Ref<Text> TextLegendOption;
    Ref<SceneObject> ObjLegendOption, ObjBonusSkill;
    Ref<ScrollView> ScrollRectOptions;
    // Name, value and row object sit in separate lists. Nothing in the types ties their lengths
    // together, so adding an entry to one means checking the other two.
    std::vector<Ref<Text>> TextSubOptions, TextValueSubOptions;
    std::vector<Ref<SceneObject>> ObjSubOptions;
    Ref<Text> TextSetOptionTitle;
    std::vector<Ref<Text>> TextSetOptions, TextSetOptionValues;
    std::vector<Ref<SceneObject>> ObjSetOptions;
    Ref<SceneObject> ObjMainButtons, ObjUpgradeButtons;
    Ref<RepeatButton> ButtonEnchant;
    std::vector<Ref<SceneObject>> ObjNeedStoneByEnchant;
    Ref<Text> TextEnchantGold, TextEnchantStone, TextTransButtonEnchant;
    Ref<Button> ButtonUpgrade;
    Ref<Text> TextUpgradeGold, TextUpgradeStone, TextTransButtonUpgrade;
    Ref<Text> TextTransButtonEquip, TextTransButtonUpgradeRun;
    Ref<Button> ButtonEquip, ButtonUpgradeRun;
    Ref<Image> ImageEquipButton;
    Ref<SceneObject> ObjMaterial;
    std::vector<Ref<UI_IconItem>> MaterialList;
    std::vector<Ref<Text>> MaterialAmoutList;
    Ref<SceneObject> ObjNeedBeforeCostumeGroup, TransNeedBeforeIconSlot;
    Ref<Text> TextTransNeedBeforeInfo, TextTransWarningEquipmentInfo;

    // Costume icons and equipment icons are different types, so a selection of either kind has its
    // own reference, and a Ref may be empty. Code that reads one has to know which kind was handed
    // in.
    Ref<UI_IconEquipment> SelectedIcon, ItemInfoEquipIcon;
    Ref<UI_IconCostume> SelectedIconCostume, ItemInfoEquipCostumeIcon, NeedBeforeCostumeIcon;
    std::string SelectedItemId;
    int SelectedItemLv = 0;
    bool IsUpgrade = false;

    // The icon's type picks the overload, so a call needs a typed Ref; a bare nullptr would not
    // say which of the two is meant.
    void InitItemInfo(const Ref<UI_Costume>& costume, const Ref<UI_IconCostume>& icon);
    void InitItemInfo(const Ref<UI_Costume>& costume, const Ref<UI_IconEquipment>& icon);
    void SetItemInfo(bool isUpgrade, bool mainUpgrade);
    // Five flags of one type stand in a row, so the compiler accepts them in a wrong order.
    // ShowItemInfo_Material takes the same five in the same order.
    void ShowItemInfo(bool updateBaseInfo, bool updateMainOption, bool updateSubOption, bool updateSetOption,
                      bool playAni);
    void ShowItemInfo_Material(bool updateBaseInfo, bool updateMainOption, bool updateSubOption, bool updateSetOption,
                               bool playAni);
    void ShowOffItemInfo(bool updateHero);
    void ClearSelectedItem();
    void SetActiveNeedBeforeGroup(const std::string& cid, int level);
    void SetItemEnchantButtonColor(const Shared<EquipData>& item);
    void PlayTextAni(const Ref<SceneObject>& target);
    // The struct keyword inside the parameter also introduces CostumeEquipData, which is not among
    // the forward declarations at the top of this header.
    void RefreshButtonEquip(const Shared<struct CostumeEquipData>& owned, int level);
    void SetItemUpgradeButtonColor(const Shared<EquipData>& item);

private:
    void OnCreate() override;
    // The steps of ShowItemInfo.
    void ShowCostumeIcon(int level);
    void ShowCostumeTitle(const std::string& type, int level, bool playAni);
    void ShowCostumeMaterials(const std::string& type, int level);
    // This and ShowButtons take no arguments, so whatever selection they draw has to be in place
    // before they run.
    void ShowPassives();
    void ShowButtons();
    // The steps of ShowItemInfo_Material.
    void ShowMaterialBase(const Shared<EquipData>& item, bool playAni);
    // Takes the item by reference, so there must be one before the call; ShowMaterialBase takes
    // the Shared handle itself, which can be empty.
    void ShowMaterialMainOption(const EquipData& item, bool playAni);
};
