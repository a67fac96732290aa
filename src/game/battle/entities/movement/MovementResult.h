#pragma once

#include "base/data/Enum.h"

namespace Entity {

// What a movement tells its owner each frame. Anything but `moving` ends the phase; the members from `trigger` on ask
// for another movement.
ENUM(MovementResult, moving, idle, attack, arrive, trigger, trigger_summoner, trigger_rollback, summoner_rest,
     return_to_hero, around_to_hero)

} // namespace Entity
