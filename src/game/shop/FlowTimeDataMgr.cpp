#include "game/shop/FlowTimeDataMgr.h"

#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "game/backend/JAuth.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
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

// A sign-out that wiped the local files, as the development build's does, starts the device afresh: writing the
// options then would bring the signed-out player's back, its explained tutorials and its guest id among them.
bool WasWipedBySignOut() {
    return JAuth::Instance && JAuth::Instance->HasSignedOut() && JAuth::Instance->Uid().empty() &&
           !Common::JData::IsExistsFile(JOption::GetSaveFilePath());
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

// A quit keeps the play time of the last period, 0 when the timer never ran, whether it runs or not. It keeps the
// local files too, whoever played: a guest goes on with them at the next start on this device, where its session
// lasts; a player who signed out finds them again when it signs in again, and another account's are wiped when that
// one signs in (JAuth::CheckLocalUserData); so does a run whose sign-in never finished.
void FlowTimeDataMgr::OnApplicationQuit() {
    if (!JOption::Instance || WasWipedBySignOut()) return;
    JOption::Instance->Option.lastFreeGachaStartAt = StartAt;
    JOption::Instance->Option.lastAppQuitAt = DeviceNow();
    SaveOptions();
}
