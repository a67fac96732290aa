/*
 * Registers the number dispenser as a component; its counting is inline in the class.
 */
#include "game/framework/IdxDispenser.h"

#include "engine/scene/Reflect.h"

COMPONENT(IdxDispenser, Component)
