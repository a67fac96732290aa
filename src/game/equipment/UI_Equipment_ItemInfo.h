// The panel that describes one item: icon, name, grade, worn mark, lock, main option, skill texts, sub, mythic and set
// options. With a host equipment screen it also carries the item's buttons: equip or take off, the hold-to-enchant
// button (each step is applied at once and the steps go to the server when the hold ends), enchant to the most that
// can be paid, and the promotion costs. The workshop lists show it without a host, in upgrade mode.
#pragma once

#include "base/data/Shared.h"
#include "base/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Image;
class ParticleSystem;
class RepeatButton;
class ScrollView;
class Text;
class Toggle;
class UI_Equipment;
class UI_IconEquipment;
class Value;
struct EquipData;

class UI_Equipment_ItemInfo : public Component {
public:
    Ref<UI_Equipment> Equipment;
    Ref<UI_IconEquipment> IconRes;
    Color ColorEnableSetOption, ColorDisableSetOption;
    Sprite EquipButtonSprite, UnEquipButtonSprite;
    Ref<Button> ButtonCloseItemInfo;
    Ref<SceneObject> TransformItemInfoImage;
    Ref<Text> TextItemNameInfo, TextTransEquipped, TextItemGradeInfo;
    Ref<ParticleSystem> EffectEnchantIconP, EffectEnchantMainOptionP;
    Ref<Toggle> ToggleLock;
    Ref<Text> TextMainOption, TextValueMainOption, TextDescForMainOption;
    Ref<SceneObject> ObjMainSkill, ObjLegendOption, ObjMythicWeaponOption, ObjBonusSkill;
    Ref<Text> TextMainSkill, TextLegendOption, TextMythicWeaponOption, TextBonusSkill;
    Ref<ScrollView> ScrollRectOptions;
    std::vector<Ref<SceneObject>> ObjSubOptions;
    std::vector<Ref<Text>> TextSubOptions, TextValueSubOptions;
    Ref<SceneObject> ObjMythicOption;
    Ref<Text> TextMythicOption, TextValueMythicOption;
    std::vector<Ref<SceneObject>> ObjSetOptions;
    std::vector<Ref<Text>> TextSetOptions, TextSetOptionValues;
    Ref<SceneObject> ObjMainButtons, ObjButtonsLine_1, ObjUpgradeButtons, ObjResetButtons, ObjResetButtons_2;
    Ref<RepeatButton> ButtonEnchant;
    Ref<Button> ButtonEnchantMax;
    std::vector<Ref<SceneObject>> ObjNeedStoneByEnchant, ObjNeedStoneByEnchantMax; // by "pos_num"
    Ref<Text> TextEnchantGold, TextEnchantStone, TextEnchantMaxGold, TextEnchantMaxStone, TextUpgradeGold,
        TextUpgradeStone;
    Ref<Text> TextTransButtonEnchant, TextTransButtonEnchantMax, TextTransButtonUpgrade, TextTransButtonEquip;
    Ref<Button> ButtonUpgrade;
    Ref<Button> ButtonEquip;
    Ref<Image> ImageEquipButton;

    Ref<UI_IconEquipment> SelectedIcon;
    std::string SelectedItemId;
    int TotalEnchantCount = 0;
    int EnchantMaxCount = 0;
    int EnchantMaxGold = 0, EnchantMaxStone = 0;
    int IconEffectCount = 0, OptionEffectCount = 0;
    bool IsEnchantMax = false;

    void InitItemInfo(const Ref<UI_Equipment>& equip, const Ref<UI_IconEquipment>& icon);
    void SetItemInfo(bool isUpgrade, bool mainUpgrade, const std::optional<std::string>& mainUpgradeText = {},
                     const std::optional<std::string>& subUpgradeText = {});
    void ShowItemInfo(bool updateBaseInfo, bool updateMainOption, bool updateSubOption, bool updateSetOption,
                      bool playAni, bool notChangeButton);
    void ShowEmptyItemInfo();
    void RefreshSubOptionText(const Shared<EquipData>& data);
    void SetItemEnchantButtonColor(const Shared<EquipData>& data, bool notChangeButton);
    void SetItemEnchantMaxButtonColor(const Shared<EquipData>& data);
    void SetItemUpgradeButtonColor(const Shared<EquipData>& data);
    int CalcEnchantMaxCount(const Shared<EquipData>& data);
    void RefreshTopbarBuyGold();
    void ShowOffItemInfo(bool updateHero = false);
    void ClearSelectedItem(bool disableStone);
    void EnchantResult(const Value& reply);
    void PlayTextAni(const Ref<SceneObject>& t);
    // The pulse of a text or icon: it grows to the target scale, holds, and shrinks back.
    Routine ScaleUpDown(Ref<SceneObject> t, float targetScale, float upTime, float waitTime, float downTime);
    Routine ScaleDown(Ref<SceneObject> t, float targetScale, float downTime);
    // Each hides its effect 1.5 s after the last step that played it.
    Routine IconEffectOff();
    Routine OptionEffectOff();

private:
    void OnStart() override;
    void OnShow() override;

    void EnchantStep();
    void SendEnchantHold();
    void EnchantMax();
    void ChangeLock(bool on);
    void ApplyResetRows(bool isUpgrade);
    void ShowBaseInfo(const Shared<EquipData>& data, bool playAni, bool notChangeButton);
    void ShowMainOption(const Shared<EquipData>& data);
    void ShowSkills(const EquipData& data);
    void ShowSetOptions(const EquipData& data);
    void ShowEquipButton(const EquipData& data);
    void PlayEffect(const Ref<ParticleSystem>& effect, bool isIcon);

    bool upgradeMode = false;
    Action<> buyGoldListener;
};
