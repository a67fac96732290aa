#pragma once

#include "game/ui/popups/JPopup.h"

class Toggle;

// Invites the player to a survey on the web. It has a variant for each of the two stores.
class UI_PopupVoteEncourage : public JPopup {
public:
    Ref<Button> ButtonAndroidOK, ButtonIosOK;
    Ref<SceneObject> AndroidObj, IosObj;
    // Whoever opened the banner reads this when it is closed.
    Ref<Toggle> ToggleNoExposure;

    void Init(bool isAndroid);

private:
    void OnCreate() override;
    Ref<Button> AgreeingButton() const override;

    void OpenSurvey();
};
