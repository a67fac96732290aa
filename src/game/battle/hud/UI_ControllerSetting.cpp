/*
 * Registers the controls screen and passes its back key to NotBuilt.
 */
#include "game/battle/hud/UI_ControllerSetting.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_ControllerSetting, Component)

void UI_ControllerSetting::RunBackKey() {
    NotBuilt("UI_ControllerSetting::RunBackKey");
}
