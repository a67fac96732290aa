#pragma once

#include "base/data/Enum.h"

// The phases of one wave. Nothing enters `wait` or `playing`.
ENUM(GameState, prepare, wait, start, playing, skill_levelup, save_data, fail_to_clear, check_fight_stage, bonus_box,
     prepare_finish, make_portal, finish, forced_clear)
