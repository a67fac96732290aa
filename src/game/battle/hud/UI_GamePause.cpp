/*
 * Registers UI_GamePause as a component with no fields listed.
 */
#include "game/battle/hud/UI_GamePause.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_GamePause, Component)
