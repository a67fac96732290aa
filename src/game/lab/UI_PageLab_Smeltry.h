// The Smeltry: four production lines that feed the research income (gold, experience, magic stones, soul stones).
// A line's level rises for magic power stones, and a pet of its element may assist it, adding its level to the rate.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/lab/UI_PageLab.h"

#include <string>
#include <vector>

class Button;
class Image;
class ParticleSystem;
class UI_IconPet;
class ui_item_smeltry;

enum class SmeltryUpgradeType { NONE = 0, GOLD = 1, EXP = 2, MAGIC_STONE = 3, SOUL_STONE = 4 };

class UI_PageLab_Smeltry : public UI_PageLab {
public:
    static constexpr int MAX_SMELTRY_LEVEL = 21;

    Ref<UI_IconPet> IconRes;
    Ref<Button> ButtonClose;
    std::vector<Ref<ui_item_smeltry>> ItemSmeltryList;
    OrderedMap<std::string, int> SmeltryLvDic;
    OrderedMap<std::string, std::string> SmeltryEquipPets; // the working copy, which may hold unsaved choices

    void RefreshData();
    int GetNeedLevel(const std::string& key) const;
    int GetPetLevel(const std::string& key) const;
    void SetPetList(const std::string& key, const std::string& eid);
    bool CheckUpdateSupporter() const;
    static bool CheckSmeltryUpgrade(int mps);
    bool CheckSmeltryUpgrade(const std::string& key) const;
    void SetData() override;
    void InitTransText() override;
    // Saves the assistants when they changed, then runs `then` on success.
    void SaveSupporters(const Action<>& then);

protected:
    void OnCreate() override;
    void OnHide() override;
};

class ui_item_smeltry : public Component {
public:
    std::string aid;
    Ref<UI_PageLab_Smeltry> ParentPage;
    SmeltryUpgradeType UpgradeType = SmeltryUpgradeType::NONE;
    int nessMps = 0;
    Ref<Button> ButtonUpgrade, ButtonSelectAssistant;
    Ref<Text> TextTitleTypeValue, TextUpgradeDesc, TextStoneValue, TextUpgradeButton, TextMaxButton;
    Ref<Image> ProgressGauge, ImageEquipPet, ImageMPS;
    Ref<SceneObject> TransformSlot, ObjNoAssistant;
    Ref<ParticleSystem> EnchantEffect;

    void RefreshTransText(int addPetId);
    bool CheckEnableButton(int level) const;
    void EquipPet(const std::string& eid, bool isSetPetData);
    void UpgradePassiveSkill();
    void OpenAssistantSelect();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void PressUpgrade();
};

class popup_Lab_Assistant_Select : public Component {
public:
    Ref<UI_IconPet> ResIconPet;
    Ref<SceneObject> Contents;
    Ref<Button> ButtonClose;
    Ref<Text> TextTransTitle, TextTransDesc;

    void InitData(int type, const Ref<ui_item_smeltry>& itemSmeltry);

protected:
    void OnCreate() override;
};
