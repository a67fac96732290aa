#include "game/events/miracle/UI_IconEventMiracleItem.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_IconEventMiracleItem, Component)
