#pragma once

#include "base/Enum.h"

// The kinds of boss battle.
ENUM(BossMode, elite, double_mode, world, miracle, none)
