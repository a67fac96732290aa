// Knows which battle mode is being played and hands out its record. The lobby starts a mode here once the server has
// agreed, just before it loads the battle.
#pragma once

#include "game/player/modes/BattleData.h"

class BattleDataMgr : public SingletonAllTime<BattleDataMgr> {
public:
    // Stays after the battle, for the result screens.
    BattleType CurBattleType = BattleType::dungeon;
    // The records enter themselves on their first frame.
    OrderedMap<BattleType, Ref<BattleData>> DicBattleData;

    // Throws when the mode has no record.
    Ref<BattleData> GetCurrentData() const;

    // A chapter run chooses its waves node by node; the others go to the first wave of their list.
    void StartChapter();
    void StartInfinite();
    void StartAbyssMode();
    void StartBossBattleMode();
    void StartDodgeMode();

private:
    void Start(BattleType type, const Shared<Common::StageWaveInfo>& waves);
};
