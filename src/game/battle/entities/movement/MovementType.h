#pragma once

#include "base/data/Enum.h"

// How a character gets about. The tables name a type by its member; those from `skip_wall` on are the pets'.
ENUM(MovementType, none, tracing, tracing_smart, tracing_insight, around, around_lazy, around_freely, around_teleport,
     tracing_teleport, around_tracing, straight, summoner_tracing, summoner_around, summoner_around_freely, skip_wall,
     range, melee, around_to_hero, return_to_hero)
