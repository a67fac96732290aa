/*
 * Keeps a run's timing in static fields: StartGame opens it, StartPause and EndPause work in pairs
 * to append pause lengths, and GetPlayTime closes it. No clock is read here; the callers pass in
 * every instant.
 */
#include "game/framework/util/GamePlayTimer.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"

namespace OrvikUtils {
namespace {

int64_t PlayedUntil(int64_t instant) {
    // Started at 1000 with one finished pause of 500, the instant 4000 gives 4000 - 500 - 1000 =
    // 2500 ms.
    return instant - Sum(GamePlayTimer::PauseTimes) - GamePlayTimer::StartTime;
}

void Reset() {
    GamePlayTimer::StartTime = GamePlayTimer::PauseStartTime = 0;
    GamePlayTimer::PauseTimes.clear();
    GamePlayTimer::IsPlayGame = GamePlayTimer::IsPause = false;
}

} // namespace

int64_t GamePlayTimer::StartTime = 0, GamePlayTimer::PauseStartTime = 0;
std::vector<int64_t> GamePlayTimer::PauseTimes;
bool GamePlayTimer::IsPlayGame = false, GamePlayTimer::IsPause = false;
STATIC_RESET(Reset())

void GamePlayTimer::StartGame(int64_t startTime) {
    if (IsPlayGame) return;
    IsPlayGame = true;
    StartTime = startTime;
    PauseTimes.clear();
}

void GamePlayTimer::StartPause(int64_t pauseStartTime) {
    if (!IsPlayGame || IsPause) return;
    IsPause = true;
    PauseStartTime = pauseStartTime;
}

void GamePlayTimer::EndPause(int64_t pauseEndTime, bool isForcedPause) {
    if (!IsPlayGame || !IsPause || isForcedPause) return;
    IsPause = false;
    PauseTimes.push_back(pauseEndTime - PauseStartTime);
}

int64_t GamePlayTimer::GetPlayTime(int64_t endTime) {
    // Only the flags are cleared. StartTime and PauseTimes stay, as the next line still needs
    // them.
    IsPlayGame = IsPause = false;
    return PlayedUntil(endTime);
}

float GamePlayTimer::GetRemainPlayTime(float targetTimeLimit, int64_t now) {
    return float(targetTimeLimit - double(PlayedUntil(now)) * 0.001);
}

} // namespace OrvikUtils
