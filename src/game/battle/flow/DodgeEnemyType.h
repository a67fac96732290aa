#pragma once

#include "base/Enum.h"

// The kinds of enemy in the dimension mode.
ENUM(DodgeEnemyType, normal, boss, nondie, summon, none)
