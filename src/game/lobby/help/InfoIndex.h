#pragma once

#include "base/data/Enum.h"

// The topics of the help popup.
ENUM(InfoIndex, NONE, EQUIPMENT, SKILL, STATUS, BOSS_AFFIXES, INFINITE, DIMENSION, ABYSS, BOSS_BATTLE, WORLD_BOSS,
     COSTUME, PET, MITHIC_EQUIPMENT, LAB)
