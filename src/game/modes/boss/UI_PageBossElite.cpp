#include "game/modes/boss/UI_PageBossElite.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_PageBossElite, Component)
