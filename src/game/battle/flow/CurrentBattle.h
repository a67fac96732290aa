// Short ways to ask what is being played.
#pragma once

#include "game/battle/modes/BattleDataMgr.h"

inline BattleType CurrentBattleType() {
    return BattleDataMgr::Instance->CurBattleType;
}

inline BattleData& CurrentRecord() {
    return *BattleDataMgr::Instance->GetCurrentData();
}

// The waves of the stage.
inline const std::vector<Common::WaveInfo>& CurrentWaves() {
    return CurrentRecord().CurStageWaveInfo->Waves;
}
