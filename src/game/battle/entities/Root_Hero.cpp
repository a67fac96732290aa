#include "game/battle/entities/Root_Hero.h"

#include "engine/scene/Reflect.h"

COMPONENT(Root_Hero, Component)
