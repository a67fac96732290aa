// Counts the time played towards the welcome gacha's free draw, across runs of the game.
#pragma once

#include "game/framework/Singleton.h"

class FlowTimeDataMgr : public SingletonAllTime<FlowTimeDataMgr> {
public:
    int64_t RemainAt = 0; // ms until the next free draw

    // Starts the fifteen minutes of play that earn a draw.
    void StartFlowTime();
};
