#pragma once

// What the treasure box of a bonus stage holds.
struct BonusBoxData {
    int gold = 0;
    int soulStone = 0;
    int magicStone_1 = 0, magicStone_2 = 0, magicStone_3 = 0, magicStone_4 = 0, magicStone_5 = 0;
    int mythicStone = 0;
};
