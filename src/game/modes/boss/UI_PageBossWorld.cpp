#include "game/modes/boss/UI_PageBossWorld.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_PageBossWorld, Component)
