#pragma once

#include "base/data/Enum.h"

// The battle modes. "dungeon" is a chapter run and "dodge" the dimension mode.
ENUM(BattleType, dungeon, infinite, abyss, boss, dodge)
