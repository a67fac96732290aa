/*
 * Tells STATIC_RESET to drop the three pools, after which Create builds new ones.
 */
#include "game/battle/entities/Pools.h"

#include "base/StaticReset.h"

STATIC_RESET(Entity::JPathPool::Instance = nullptr; Entity::BuffPool::Instance = nullptr;
             Entity::LimitedStatBuffPool::Instance = nullptr)
