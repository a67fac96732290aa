#include "game/battle/flow/run/JGamePlay.h"

#include "game/battle/modes/JDungeonData.h"

bool JGamePlay::SkipsStageSelect() {
    return Instance && Instance->IsSkipStageSelect && JDungeonData::Instance && JDungeonData::Instance->CurDiff == 1;
}
