#include "game/modes/boss/UI_PageBossMiracle.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_PageBossMiracle, Component)
