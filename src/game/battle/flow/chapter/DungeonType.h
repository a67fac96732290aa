/*
 * Tests a range, so the bonus kinds must stay together in DungeonType.
 */
#pragma once

#include "rules/NodeKinds.h"

constexpr bool IsBonusType(DungeonType type) {
    return type >= DungeonType::bonus_gold && type <= DungeonType::bonus_pet;
}
