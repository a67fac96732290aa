#pragma once

#include "base/data/Enum.h"

// The kinds of node on a chapter's map.
ENUM(DungeonType, normal, supporter, elite, boss, boss_rush, boss_single, bonus_gold, bonus_stone, bonus_soulstone,
     bonus_pet, shop, random, infinite, christmas, magic_jewellery)
