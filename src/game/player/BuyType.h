#pragma once

#include "base/data/Enum.h"

// The currencies, and the other ways of paying. `Cash` is real money; gems are `Diamond`.
ENUM(BuyType, Diamond, Gold, Stone, Cash, Ad, Energy, Exp, MagicPowerStone, BossPoint, SoulStone, SkillPoint,
     MythicStone, Essence, Elixir, AnotherPiece)
