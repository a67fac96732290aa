#include "game/player/events/LumenPassData.h"

#include "engine/scene/Reflect.h"

COMPONENT(LumenPassData, Component)
