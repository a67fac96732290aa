// The infinite dungeon. Its boards are named by 1 for arcade and 0 for hardcore.
#pragma once

#include "game/backend/requests/Request.h"
#include "game/backend/requests/battle/HeroSnapshot.h"

namespace Common::JNet {

void StartInfiniteGame(int energy, int arcade, int events, const ReplyCallback& callback,
                       const ErrorCallback& errorCallback);

struct InfiniteResult {
    int isClear = 0; // 1 when the run got past its starting floor
    int wave = 0;
    int gold = 0, ss = 0, mps = 0, mts = 0;
    int ms_1 = 0, ms_2 = 0, ms_3 = 0, ms_4 = 0, ms_5 = 0;
    int elixir = 0, exp = 0;
    int64_t pt = 0; // milliseconds played
    HeroSnapshot hero;
};

void FinishInfiniteGame(const InfiniteResult& result, const ReplyCallback& callback,
                        const ErrorCallback& errorCallback);

// The places from `min` to `max`, and that many from the top besides.
void InfiniteRanking(int isArcade, int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback);
void InfiniteTakeReward(int isArcade, const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
