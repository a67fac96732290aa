/*
 * Keeps the title, unlock condition and notification of each selectable mode in one table, and
 * checks the condition against the player's cleared chapters.
 */
#include "game/modes/select/ModeFacts.h"

#include "base/math/Numeric.h"
#include "game/player/profile/JUser.h"
#include "rules/modes/ModeRules.h"

const ModeFacts& ModeFacts::Of(SelectedMode mode) {
    using enum MenuNotificationType;
    constexpr int Normal = 1, Hard = 2;
    // Built on the first call and indexed by SelectedMode, so the rows must stay in that enum's
    // order.
    static const std::vector<ModeFacts> facts = {
        {"마계의 탑", Normal, ModeRules::AbyssOpensAt, ABYSSOPEN},
        {"무한던전", Normal, ModeRules::InfiniteOpensAt, INFINITEOPEN},
        {"엘리트 보스전", Hard, ModeRules::EliteOpensAt, ELITEOPEN},
        {"더블 보스전", Hard, ModeRules::DoubleOpensAt, DOUBLEOPEN},
        {"성역", Hard, ModeRules::WorldBossOpensAt, WBOSSOPEN},
        {"차원의 문", Normal, ModeRules::DimensionOpensAt, DIMENSIONOPEN},
        {"케르베로스 던전", Normal, 0, NONE},
    };
    return At(facts, int(mode));
}

bool ModeFacts::IsUnlocked() const {
    // Without a user the mode counts as locked.
    return JUser::Instance && JUser::Instance->GetMaxClearedChapterByDiff(UnlockDiff) >= UnlockChapter;
}
