#include "game/equipment/UI_Equipment.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_Equipment, Component)
