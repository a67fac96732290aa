// The base of the boss-battle pages: elite, double, world, miracle and the boss shop. A page is shown on its own by the
// mode select page, or as a tab of the boss-battle screen. Its close button brings the mode select page back.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

class UI_PageBossBattle : public Component {
public:
    Ref<SceneObject> ResWarningAnimation; // played before a fight in the elite danger area
    Ref<Text> TextTransTitle;
    Ref<Button> ButtonClose, ButtonHelp;

    virtual void InitTransText() {}
    // Wires close and help.
    virtual void InitButtonCallback();
    virtual void InitPanel() {}
    virtual void RefreshPanel() { InitTransText(); }
    // The back key: the page's close button, or the boss-battle screen's when the page is one of its tabs.
    void PressClose();

protected:
    void OnStart() override;
};
