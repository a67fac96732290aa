#include "game/shop/FlowTimeDataMgr.h"

#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JServerTime.h"
#include "game/player/options/JOption.h"

COMPONENT(FlowTimeDataMgr, Component)

namespace {

// The device's clock: changing it moves the time left by as much.
int64_t DeviceNow() {
    return JServerTime::DateTimeToMilliSeconds(Clock::Now());
}

void SaveOptions() {
    if (JOption::Instance) JOption::Instance->Save();
}

} // namespace

void FlowTimeDataMgr::StartFlowTime() {
    const int64_t now = DeviceNow();
    const OptionData* option = JOption::Instance ? &JOption::Instance->Option : nullptr;
    const int64_t started = option ? option->lastFreeGachaStartAt : 0;
    const int64_t quit = option ? option->lastAppQuitAt : 0;
    // What was played before the last pause or quit, quit - started, counts on.
    StartAt = started > 0 ? now + started - quit : now;
    IsRewardable = false;
    IsStart = true;
    RemainAt = StartAt + COOLTIME_FREE_GACHA - DeviceNow();
}

void FlowTimeDataMgr::InitRemainTime() {
    StartAt = 0;
    RemainAt = 0;
    if (JOption::Instance) JOption::Instance->Option.lastFreeGachaStartAt = 0;
    SaveOptions();
}

void FlowTimeDataMgr::OnUpdate() {
    if (!IsStart || IsRewardable) return;
    const int64_t now = DeviceNow();
    RemainAt = StartAt + COOLTIME_FREE_GACHA - now;
    if (now - StartAt >= COOLTIME_FREE_GACHA) IsRewardable = true;
}

void FlowTimeDataMgr::OnApplicationPause(bool paused) {
    if (!IsStart) return;
    if (!paused) {
        StartAt += DeviceNow() - PauseStartTime;
        return;
    }
    PauseStartTime = DeviceNow();
    if (!JOption::Instance) return;
    JOption::Instance->Option.lastFreeGachaStartAt = StartAt;
    JOption::Instance->Option.lastAppQuitAt = PauseStartTime;
    SaveOptions();
}

// Only a timer that runs has a count to keep: a quit otherwise leaves the options file as it is. The local files stay
// too: a guest account goes on at the next start on this device, and the files of another account are wiped when that
// one signs in.
void FlowTimeDataMgr::OnApplicationQuit() {
    if (!IsStart || !JOption::Instance) return;
    JOption::Instance->Option.lastFreeGachaStartAt = StartAt;
    JOption::Instance->Option.lastAppQuitAt = DeviceNow();
    SaveOptions();
}
