#pragma once

#include "base/data/Enum.h"

// The kinds of boss battle.
ENUM(BossMode, elite, double_mode, world, miracle, none)
