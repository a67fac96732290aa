#include "game/battle/hud/UI_World.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_World, Component)
COMPONENT(UI_WorldFront, Component)
