#pragma once

#include "base/data/Enum.h"

// The kinds of limited-time event. A member's name is also the event's name on the wire.
ENUM(LimitedEvent, pet2x, dungeon, drop_gball, use_energy, exchange_pet, fight_boss, oh_my_pet, playing_id, attendance,
     halloween, xmas_dungeon, xmas_drop, hottime_wboss, newyear, exchange_pet_dark, exchange_pet_lightning,
     exchange_pet_fire, exchange_pet_wind, exchange_pet_ice, dimension_defeat, magic_dungeon, magic_drop,
     start_use_energy, start_playing_id, start_fight_boss, start_chapter_clear, start_grow_event, bingo_dungeon,
     bingo_quest, miracle_dungeon, miracle_drop, grow_event)
