/*
 * Registers Root_Object with the scene system as a plain component.
 */
#include "game/battle/flow/world/Root_Object.h"

#include "engine/scene/Reflect.h"

COMPONENT(Root_Object, Component)
