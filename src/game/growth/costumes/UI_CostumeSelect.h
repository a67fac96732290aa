// The screen on which the player picks a costume set as a premium pass reward, or only looks at the sets that such a
// reward offers. The sets are grouped by kind behind three toggles.
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

class Button;
class JPopup;
class Text;
class Toggle;
class UI_IconCostumeSelect;
class UI_PopupChoiceItem;
class Value;

class UI_CostumeSelect : public Component {
public:
    Ref<SceneObject> ScrollContent;
    std::vector<Ref<Toggle>> ListToggleMakeList;
    Ref<Button> ButtonClose;
    Ref<Text> TextTransLimited, TextTransSpecial, TextTransBasic, TextTransTitle;
    Ref<UI_IconCostumeSelect> ResIconCosSelect;
    Ref<UI_PopupChoiceItem> ResChoiceItem;

    int ChoiceEquipGrade = 5; // what is offered once every set is owned
    static const std::vector<std::string> StringCostumeType;
    int CurrentTypeIndex = 0;
    std::vector<std::vector<Ref<UI_IconCostumeSelect>>> ListCreatedIconSelect;
    int StringLength = 0;
    int RewardIndex = 0;
    bool IsGetSelectedItem = true;
    // The last pass season in which a set is not offered yet.
    static const std::map<std::string, int> ExcludeCostumeOnSeason;

    // With isGetItem a confirmed choice claims the premium reward at rewardIdx; without, the sets are only shown.
    void Init(bool isGetItem, int rewardIdx);
    // Applies the claim's reply; when it lists rewards, shows them and closes the popup that sent it and this screen.
    void GetLumenPassReward(const Ref<JPopup>& popup, const Value& reply);
    // Builds the lists that are still empty and shows the current one.
    void CreateCostume();
    void ActiveListIcons(bool show, int index);
    // Hides the toggles of the kinds with nothing left to choose; with none left, offers equipment instead.
    void HaveAllCostume();

private:
    void OnCreate() override;
    void InitTrans();
    void InitButtonCallBack();
    void InitIconButtonCallback(const Ref<UI_IconCostumeSelect>& icon, int cid);
    bool HasSelectable(int index) const;

    bool isWired = false;
};
