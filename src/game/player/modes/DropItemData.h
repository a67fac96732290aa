// One number for each kind of loot. It is how loot is handed on: from the battle to the mode's record when a wave ends,
// and to the popup that lists what was won.
#pragma once

struct BonusBoxData;
struct DropData;

struct DropItemData {
    int Gold = 0;
    int Dia = 0;
    int Stone_1 = 0, Stone_2 = 0, Stone_3 = 0, Stone_4 = 0, Stone_5 = 0;
    int SkillStone = 0;
    int MagicPowerStone = 0;
    int MythicStone = 0;
    int Elixir = 0;
    int EventBall = 0;
    int EventPaper = 0;
    int EventXmasBall = 0, EventXmasSock = 0, EventXmasStar = 0;
    int AnotherPiece = 0;
    int EventJewelSapphire = 0, EventJewelEmerald = 0, EventJewelRuby = 0;
    int EventMiracleBlood = 0, EventMiracleTeeth = 0, EventMiracleChain = 0;
    int EventBingoCoin = 0;

    // The counters of the running battle; the battle defines it beside them (battle/loot/GameMgrCounters.cpp).
    static DropItemData Get();
    static DropItemData Get(const DropData& dropData);
    static DropItemData Get(const BonusBoxData& dropData);
};
