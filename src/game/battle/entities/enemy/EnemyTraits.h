// The enumerations that set one enemy apart from another.
#pragma once

#include "base/data/Enum.h"

// With `fire`, a character lets off a last missile before it dies.
ENUM(DeathType, normal, fire)

// An enemy's role in the dimension mode; `none` in every other battle.
ENUM(DodgeEnemyType, normal, boss, nondie, summon, none)

// The affix of an inferno boss. Those from `burn` to `fallen` give it an aura.
ENUM(BossSpecificityType, none, elite, burn, frozen, shock, sharp, fallen, immutable, fatal, strong, quick, hard,
     leading, vampire, angry, careful, impatient)
