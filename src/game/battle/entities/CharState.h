#pragma once

#include "base/data/Enum.h"

// What a battle character is doing. JEnemy runs one handler a frame for the state that it is in.
ENUM(CharState, appear, wait_for_game_start, forced_idle, stopped, none, fire, fire_dummy, fire_melee, dash,
     attack_idle, move, forced_move, forced_disappear, stun, damaged, dying_fire, dying, died, disappear, restart,
     transformstart, transform)
