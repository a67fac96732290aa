#include "game/battle/entities/Root_Pet.h"

#include "engine/scene/Reflect.h"

COMPONENT(Root_Pet, Component)
