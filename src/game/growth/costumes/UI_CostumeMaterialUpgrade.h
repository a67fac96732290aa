// The panel that combines special costume scrolls by hand: each tap moves ten scrolls of one kind into one of ten
// slots, and combining turns every filled slot into one mythic scroll of a kind drawn at random.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Button;
class Text;
class UI_CostumeAutoUpgrade;
class UI_IconWarehouse;
class Value;

class UI_CostumeMaterialUpgrade : public Component {
public:
    Ref<Text> TextTransTitle, TextTransDesc, TextTransUpgrade, TextTransNone, TextTransAutoUpgrade;
    Ref<Button> ButtonUpgrade, ButtonAutoUpgrade, ButtonClose;
    Ref<UI_IconWarehouse> ResCostumeMaterial;
    Ref<UI_CostumeAutoUpgrade> ResCostuemAutoUpgrade;
    Ref<SceneObject> ContentUseMaterial, ContentSelectedMaterial, ObjNoneSelected;
    int OneClickChangeNum = 10;

    std::vector<Ref<UI_IconWarehouse>> ListSelectedIcon; // the ten slots, in order
    std::vector<Ref<UI_IconWarehouse>> ListUsedIcons;    // one for each kind held, in kind order

    void Init();
    // Reads the holdings again and empties the slots.
    void Refresh();
    // Puts ten scrolls of the kind into the first empty slot; false when every slot is full.
    bool SelectToUseIcon(const std::string& iid, int num);
    void RearrangeSelectedIcon();
    void ActiveUpgradeButton();
    void UpgradeRun();

private:
    void OnCreate() override;
    void CreateEmptyList();
    void InitTextTrans();
    void InitButtonCallback();
    void InitContentUse();
    void FillSlot(const Ref<UI_IconWarehouse>& slot, const std::string& iid);
    void ReturnSlot(const Ref<UI_IconWarehouse>& slot);
    void IconNumberAdd(const std::string& iid, int delta);
    void ChangeButtonInteractableOnMaterialNumber(const Ref<UI_IconWarehouse>& icon);
    void ShowNoneSelected();
    void OnCombined(const Value& reply, const std::vector<std::pair<int, int>>& drawn);
};
