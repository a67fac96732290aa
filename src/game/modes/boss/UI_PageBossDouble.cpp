#include "game/modes/boss/UI_PageBossDouble.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_PageBossDouble, Component)
