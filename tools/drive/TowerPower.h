// How strong a hero must be for the infinite tower to offer a start high up. The tower's driver command and its tests
// both make such a hero.
#pragma once

#include "base/math/Numeric.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/skills/JSkillData.h"

#include <cstdint>

// The least power with which the answer `answer` (0 the most careful) of the tower's floor question starts on `floor`
// or above.
inline int PowerToStartAt(const JHero& hero, int floor, int answer) {
    const JSkillData& skills = *JSkillData::Instance;
    const auto startOf = [&](int power) {
        return InfiniteData::Instance->GetSkipWave(power, hero.MaxHp(), TruncateToInt(hero.Def()),
                                                   skills.GetTotalLevelupCount(true),
                                                   skills.GetTotalLevelupCount(false), answer) +
               1;
    };
    int low = 1, high = INT32_MAX;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (startOf(middle) >= floor)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}
