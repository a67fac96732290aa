/*
 * Turns today's essence, numbered from 1, into a zero-based kind; 0 means a random draw.
 */
#include "game/battle/loot/Essence.h"

#include "base/math/Random.h"
#include "game/player/modes/BossBattleData.h"

int DrawEssenceKind() {
    constexpr int Kinds = 5;
    const int today = BossBattleData::Instance->TodayEssence;
    return today != 0 ? today - 1 : Random::Range(0, Kinds);
}
