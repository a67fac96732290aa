// The screen on which the player lays out the controls.
#pragma once

#include "game/framework/Singleton.h"

class UI_ControllerSetting : public Singleton<UI_ControllerSetting> {
public:
    void RunBackKey();
};
