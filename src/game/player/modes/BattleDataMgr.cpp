/*
 * Each start selects the mode and, except for a chapter run, puts that mode's record on wave 1
 * with its list of waves.
 */
#include "game/player/modes/BattleDataMgr.h"

#include "engine/scene/Reflect.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"

COMPONENT(BattleDataMgr, Component)

Ref<BattleData> BattleDataMgr::GetCurrentData() const {
    return DicBattleData.at(CurBattleType);
}

void BattleDataMgr::StartChapter() {
    CurBattleType = BattleType::dungeon;
}

void BattleDataMgr::StartInfinite() {
    Start(BattleType::infinite, DungeonWaveInfo::Load()->WaveInfoInfinite);
}

void BattleDataMgr::StartAbyssMode() {
    Start(BattleType::abyss, DungeonWaveInfo::Load()->FirstNormalList());
    GetCurrentData()->CurDungeonType = DungeonType::normal;
}

void BattleDataMgr::StartBossBattleMode() {
    Start(BattleType::boss, DungeonWaveInfo::Load()->WaveInfoBossSingle);
}

void BattleDataMgr::StartDodgeMode() {
    Start(BattleType::dodge, DungeonWaveInfo::Load()->WaveInfoInfinite);
}

void BattleDataMgr::Start(BattleType type, const Shared<Common::StageWaveInfo>& waves) {
    // Must come first: GetCurrentData looks the record up by this field, and would otherwise hand
    // out that of the mode played before.
    CurBattleType = type;
    GetCurrentData()->Wave = 1;
    GetCurrentData()->CurStageWaveInfo = waves;
}
