// The materials warehouse: what the player holds of the enhancement materials, the costume materials and the boss
// medals, a tab each, with the ways to the costume-scroll combining panels. Opened from the side menu, hidden when
// closed.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;
class Toggle;
class UI_CostumeAutoUpgrade;
class UI_CostumeMaterialUpgrade;
class UI_IconWarehouse;

class UI_Warehouse : public Singleton<UI_Warehouse> {
public:
    Ref<SceneObject> Contents;
    Ref<Text> TextTransEmpty;
    Ref<Text> TextTransTitle, TextTransToggleEnchant, TextTransToggleCostume, TextTransToggleBoss,
        TextTransCostumeUpgrade, TextTransCostumeAutoUpgrade;
    Ref<Button> ButtonClose, ButtonAutoUpgrade, ButtonUpgradeSingle;
    Ref<Toggle> ToggleEnchant, ToggleCostume, ToggleBoss;
    Ref<UI_IconWarehouse> ResIcon;
    Ref<UI_CostumeAutoUpgrade> ResCostumeAutoUpgrade;
    Ref<UI_CostumeMaterialUpgrade> ResCostumeSingleUpgrade;
    Ref<SceneObject> ObjUpgradeButtonGroup;

    std::vector<Ref<UI_IconWarehouse>> listContent;
    bool IsToggleInit = false;

    // Lists the materials of the tab that is on.
    void ToggleResources();
    void FillResources();
    void OpenWarehouse();
    // Opens the costume and boss tabs when the last chapter has just unlocked the elite boss battle.
    void OpenToggle();
    void ClearContents();
    void InitButtonCallback();
    void InitTransText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

    void AddSlot(const std::string& iid, int amount, bool isEnchant);
};
