#pragma once

#include "base/data/Enum.h"

// The animations that every battle character has; a member's name is the animation's. "_c" is for a cloaked one.
ENUM(CharAni, idle, attack, move, damage, dying, disappear, idle_c, move_c, appear_1)
