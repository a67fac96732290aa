/*
 * Declares the dimension mode's requests and the result that the caller fills in for the finish.
 */
#pragma once

#include "game/backend/requests/Request.h"
#include "game/backend/requests/battle/HeroSnapshot.h"

namespace Common::JNet {

void StartDimension(const ReplyCallback& callback, const ErrorCallback& errorCallback);

// Holds what the caller reports itself; drops and quest counts are read from DodgeData instead.
struct DimensionResult {
    int64_t score = 0;
    int64_t play_time = 0; // milliseconds
    int gold = 0, exp = 0;
    int mana_power_stone = 0, skill_stone = 0;
    int magic_stone_1 = 0, magic_stone_2 = 0, magic_stone_3 = 0, magic_stone_4 = 0, magic_stone_5 = 0;
    // Both factors default to 1, so a result left unfilled reports no bonus.
    RewardMultipliers multipliers;
    HeroSnapshot hero;
};

void FinishDimension(const DimensionResult& result, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// The places from `min` to `max`, and that many from the top besides.
void DimensionRanking(int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback);
// Carries no parameters, unlike InfiniteTakeReward, which must name its board.
void DimensionTakeReward(const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
