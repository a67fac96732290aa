/*
 * Picks the source of a battle's gold multiplier by its mode. The shorter overload reads the mode
 * and the progress from the live records, while the longer one takes them as arguments and touches
 * no record.
 */
#include "game/player/modes/BattleGold.h"

#include "game/framework/data/Tables.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"
#include "rules/modes/RunLoot.h"

namespace BattleGold {

using namespace RunLoot;

float GetGoldMulti(int chapter, int diff) {
    switch (BattleDataMgr::Instance->CurBattleType) {
    case BattleType::infinite: {
        const InfiniteData& run = *InfiniteData::Instance;
        // The event flag counts only in arcade; a hardcore run ignores it.
        return (!run.IsArcadeMode ? HardcoreGold : run.IsEventMode ? ArcadeEventGold : ArcadeGold).At(run.Wave);
    }
    case BattleType::dodge: {
        // The chapter is the furthest one cleared at this difficulty, not the one in the
        // arguments.
        const int reached = JUser::Instance->LastCleardDiff();
        return Tables::GetAsFloatFromChapter(JUser::Instance->GetMaxClearedChapterByDiff(reached), reached,
                                             "gold_multi");
    }
    case BattleType::abyss: return Tables::GetAsFloatFromAbyssStage(AbyssData::Instance->CurStage, "gold_multi");
    default: return Tables::GetAsFloatFromChapter(chapter, diff, "gold_multi");
    }
}

float GetGoldMulti(int chapter, int diff, int stage, int mode, bool arcade) {
    // The stage is a wave in the infinite mode and a stage in the abyss; boss and dodge take the
    // chapter's value.
    switch (BattleType(mode)) {
    case BattleType::infinite: return (arcade ? ArcadeGold : HardcoreGold).At(stage);
    case BattleType::abyss: return Tables::GetAsFloatFromAbyssStage(stage, "gold_multi");
    default: return Tables::GetAsFloatFromChapter(chapter, diff, "gold_multi");
    }
}

} // namespace BattleGold
