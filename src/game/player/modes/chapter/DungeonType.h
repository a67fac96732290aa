/*
 * Tests by enum order, so the bonus kinds must lie between bonus_gold and bonus_pet.
 */
#pragma once

#include "rules/modes/NodeKinds.h"

constexpr bool IsBonusType(DungeonType type) {
    return type >= DungeonType::bonus_gold && type <= DungeonType::bonus_pet;
}
