// Counts the time played towards the welcome gacha's free draws, across runs of the game: paused time does not count,
// and a pause or quit keeps the count in the options.
#pragma once

#include "game/framework/Singleton.h"

#include <cstdint>

class FlowTimeDataMgr : public SingletonAllTime<FlowTimeDataMgr> {
public:
    static constexpr int64_t COOLTIME_FREE_GACHA = 900000; // 15 minutes

    int64_t StartAt = 0;
    int64_t PauseStartTime = 0;
    bool IsRewardable = false;
    bool IsStart = false;
    int64_t RemainAt = 0; // ms until the next free draws; 0 or less when they are ready

    // Starts the fifteen minutes of play that earn the draws, carrying over what was played before the last quit.
    void StartFlowTime();
    void InitRemainTime();

    // Pausing keeps the count in the options, and resuming starts it again; quitting keeps it too.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void OnUpdate() override;
};
