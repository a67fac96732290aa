// Measures how long a run was really played, without its pauses. Instants are milliseconds of the server's clock.
// A run is timed from its first start to its finish, across the scene's reloads; a call in the wrong state does
// nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace OrvikUtils {

class GamePlayTimer {
public:
    static int64_t StartTime, PauseStartTime;
    // The lengths of the finished pauses.
    static std::vector<int64_t> PauseTimes;
    static bool IsPlayGame, IsPause;

    static void StartGame(int64_t startTime);
    static void StartPause(int64_t pauseStartTime);
    // A forced pause goes on.
    static void EndPause(int64_t pauseEndTime, bool isForcedPause = false);
    // Ends the timing. Here and below, a pause that is still open counts as played.
    static int64_t GetPlayTime(int64_t endTime);
    // In seconds, at the instant `now`.
    static float GetRemainPlayTime(float targetTimeLimit, int64_t now);
};

} // namespace OrvikUtils
