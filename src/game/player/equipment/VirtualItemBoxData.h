// An unopened reward box among the results of a battle.
#pragma once

#include <string>

struct VirtualItemBoxData {
    std::string itemType; // "gacha_l", "gacha_n", "pet_l", "pet_n", "pet_ld", "pet_nd" or "drop"
    int id = 0;           // the equipment kind or the pet inside
    int grade = 0;        // of the equipment
    int value = 0;        // how many pet pieces
};
