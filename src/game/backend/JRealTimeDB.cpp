#include "game/backend/JRealTimeDB.h"

#include "base/data/OrderedMap.h"
#include "base/files/Settings.h"
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/player/profile/JUser.h"
#include "services/BackendService.h"
#include "services/RealtimeDatabase.h"

COMPONENT(JRealTimeDB, Component)

namespace {

struct Chest {
    const char* Key; // in the file and in the database alike
    int64_t JRealTimeDB::* OpenAt;
};

constexpr Chest Chests[] = {
    {"bnat", &JRealTimeDB::GachaNormalOpenAt},     {"bsat", &JRealTimeDB::GachaSpecialOpenAt},
    {"blat", &JRealTimeDB::GachaLuckyboxOpenAt},   {"pnat", &JRealTimeDB::GachaNormalPetOpenAt},
    {"psat", &JRealTimeDB::GachaSpecialPetOpenAt},
};

using RealtimeInfo = OrderedMap<std::string, int64_t>;

} // namespace

void JRealTimeDB::OnStart() {
    Load();
}

void JRealTimeDB::OnUpdate() {
    if (!Result.IsNull()) Apply();
}

bool JRealTimeDB::HasPassed(int64_t instant) {
    return instant < Clock::NowMs();
}

// An opening ahead of the clocks, after a clock set back or from a server whose clock the device lags, counts as now:
// the chest opens a period on, and never stays shut for good.
void JRealTimeDB::Raise(int64_t& openAt, int64_t other) {
    if (JServerTime::IsStoredInstant(other)) openAt = Max(openAt, JServerTime::CountedInstant(other));
}

RealtimeDatabase& JRealTimeDB::Database() {
    const JConfig& config = *JConfig::Instance;
    return config.DefaultApp().Database(
        Settings::Text(config.IsDev ? "backend.timer_database_dev" : "backend.timer_database"));
}

void JRealTimeDB::Write(int64_t JRealTimeDB::* openAt) {
    this->*openAt = Clock::NowMs();
    for (const Chest& chest : Chests) {
        if (chest.OpenAt == openAt) Database().Set(JUser::Instance->Adid + "/" + chest.Key, this->*openAt);
    }
    Save();
}

void JRealTimeDB::GetDatas() {
    JLog::Simple("JUser.Instance.Adid = {0}", JUser::Instance->Adid);
    const auto park = [this](const DatabaseSnapshot& snapshot) {
        if (snapshot.Error.empty()) Result = snapshot.Children;
    };
    Database().Get(JUser::Instance->Adid, Action<const DatabaseSnapshot&>{this, park});
}

void JRealTimeDB::Apply() {
    ApplySnapshot(std::exchange(Result, Value()));
}

void JRealTimeDB::ApplySnapshot(const Value& snapshot) {
    for (const Chest& chest : Chests)
        Raise(this->*chest.OpenAt, TryParseInt64(ToText(snapshot[chest.Key])).value_or(0));
}

void JRealTimeDB::Save() const {
    RealtimeInfo info;
    for (const Chest& chest : Chests)
        info.Add(chest.Key, this->*chest.OpenAt);
    Common::JData::_SaveJsonFile(GetSaveFilePath(), info, true, true);
}

void JRealTimeDB::Load() {
    // Each chest's opening is held by itself, and a key of no chest is passed over.
    const std::optional<RealtimeInfo> stored =
        Common::JData::TryLoadJsonFile<RealtimeInfo>(GetSaveFilePath(), true, true);
    if (!stored) return;
    for (const Chest& chest : Chests)
        Raise(this->*chest.OpenAt, stored->GetOr(chest.Key, 0));
}

std::string JRealTimeDB::GetSaveFilePath() {
    return Common::JData::PathOf("/pr");
}
