// Announces the reward for the first clear of a chapter. A won item comes out of a gift box.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
class UI_IconEquipment;
class UI_IconItem;

class UI_PopupClearReward : public Component {
public:
    Ref<Text> TextTransTitle, TextTransContents, TextTransButtonOk;
    Ref<Button> ButtonOk;
    Ref<UI_IconItem> ResItem;
    Ref<UI_IconEquipment> ResEquipmentIcon;
    Ref<SceneObject> GachaParticle, ObjGacha, ObjIconPos;

    bool IsGachaBox = false; // an item waits in the box
    std::vector<Ref<UI_IconEquipment>> equips;
    Event<> closePopupAction;

    void InitTransText();
    void InitButtonCallback();
    Routine PlayReward();
    void SetRewardIcon();
    Routine SetEquipIcon();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void WrapItem(const std::string& id);
};
