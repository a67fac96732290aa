/*
 * Sets both development switches back to false whenever statics are reset.
 */
#include "game/battle/flow/GameTest.h"

#include "base/StaticReset.h"

STATIC_RESET(Entity::GameTest::DontAddSkill = Entity::GameTest::DontDamaged = false)
