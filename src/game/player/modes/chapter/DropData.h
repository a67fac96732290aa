// The loot that a chapter played without its map screen has banked so far. It goes to the server in one piece when the
// run ends, and waits in a file until then.
#pragma once

#include "base/data/Value.h"

struct DropData {
    int selectedNodeIdx = -1; // the node being played
    int gold = 0;
    int dia = 0;
    int skillStone = 0;
    int magicPowerStone = 0;
    int magicStone_1 = 0, magicStone_2 = 0, magicStone_3 = 0, magicStone_4 = 0, magicStone_5 = 0;
    int mythicStone = 0;
    int elixir = 0;
    int exp = 0;
    std::vector<int> droppedEquipmentsEids;
    std::vector<Value> items; // in the form of JNet::ItemToParam
    std::vector<int> Pets;
    int Event_petpaper = 0;
    int Event_ball = 0;
    int AnotherPiece = 0;
    int Event_ornament_ball = 0, Event_ornament_sock = 0, Event_ornament_star = 0;
    int Event_ornament_sapphire = 0, Event_ornament_emerald = 0, Event_ornament_ruby = 0;
    int EventMiracleBlood = 0, EventMiracleTeeth = 0, EventMiracleChain = 0;
    int Event_bingo = 0;
};
