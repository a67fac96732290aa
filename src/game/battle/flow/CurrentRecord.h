// Short ways to ask what is being played: the battle's type, its record and its waves. (What characters ask
// of the battle that they are in is in game/battle/entities/CurrentBattle.h.)
#pragma once

#include "game/player/modes/BattleDataMgr.h"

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
