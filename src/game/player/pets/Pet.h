// One of the player's pets. Draws and drops use the same record for a pet piece, with the rarity in `grade`.
#pragma once

struct Pet {
    int puid = 0;  // the row of the pet table
    int grade = 0; // 0 not owned, 1 owned
    int lv = 0;
    int exp = 0; // toward the next level
};
