/*
 * Registers UI_Dropped, whose OnCreate publishes its object as Root.
 */
#include "game/battle/hud/UI_Dropped.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_Dropped, Component)
