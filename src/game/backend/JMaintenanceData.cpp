/*
 * Stores the maintenance window and the store versions that the server sends, and warns the player
 * or asks for an update accordingly. The two Apply methods copy a reply's members into fields by
 * key, mostly through tables, and the two Check methods compare those fields with the server time
 * or the running version. Each check needs its data applied first: CheckVer run on the default
 * "0.0" versions would take any real build for a newer one and set BlockAOSCoupon, which it never
 * clears.
 */
#include "game/backend/JMaintenanceData.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/backend/BackendPopups.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"

#include <span>

COMPONENT(JMaintenanceData, Component)

namespace {

constexpr TimeSpan WarningLead(0, 30, 0);
constexpr float ToastHeight = 200, BattleToastHeight = 250, ToastSeconds = 4, ToastPeriod = 25;

// Ties a key of the reply to the field that receives it, so a new text needs only a field and a
// table row.
struct TextKey {
    const char* Key;
    std::string JMaintenanceData::* Field;
};

constexpr TextKey NoticeTexts[] = {
    {"cont_ko", &JMaintenanceData::Contents_ko},       {"cont_en", &JMaintenanceData::Contents_en},
    {"cont_ja", &JMaintenanceData::Contents_ja},       {"cont_de", &JMaintenanceData::Contents_de},
    {"cont_fr", &JMaintenanceData::Contents_fr},       {"cont_es", &JMaintenanceData::Contents_es},
    {"cont_zh_cn", &JMaintenanceData::Contents_zh_cn}, {"cont_zh_tw", &JMaintenanceData::Contents_zh_tw},
};

constexpr TextKey VersionTexts[] = {
    {"app_ver_aos", &JMaintenanceData::AppVerAOS},           {"app_ver_min_aos", &JMaintenanceData::AppVerMinAOS},
    {"app_ver_aoso", &JMaintenanceData::AppVerAOSO},         {"app_ver_min_aoso", &JMaintenanceData::AppVerMinAOSO},
    {"app_ver_ios", &JMaintenanceData::AppVerIOS},           {"app_ver_min_ios", &JMaintenanceData::AppVerMinIOS},
    {"download_url_aos", &JMaintenanceData::UrlDownloadAOS}, {"download_url_aoso", &JMaintenanceData::UrlDownloadAOSO},
    {"download_url_ios", &JMaintenanceData::UrlDownloadIOS},
};

// A key that is in no row is ignored.
void ApplyText(JMaintenanceData& data, std::span<const TextKey> texts, const std::string& key, const Value& value) {
    for (const TextKey& text : texts) {
        if (key == text.Key) data.*text.Field = value.AsText();
    }
}

// Makes versions comparable as whole numbers: "1.23" becomes 12300. Rounding absorbs the float
// error that truncation could turn into 12299. Versions count as decimals, so "1.10" equals "1.1"
// and is below "1.9".
int VersionNumber(std::string_view version) {
    return RoundToInt(ParseFloat(version) * 10'000);
}

} // namespace

// The window starts out empty and ten days past, so CheckMaintenance stays quiet until a notice
// arrives. EndAt copies StartAt, which must therefore stay declared before it.
JMaintenanceData::JMaintenanceData() : StartAt(Clock::Now().AddDays(-10)), EndAt(StartAt) {}

// Members missing from the reply keep their earlier values.
void JMaintenanceData::ApplyNoticeData(const Value& data) {
    for (const auto& [key, value] : data.Members()) {
        if (key == "start_at")
            StartAt = JServerTime::Instance->MilliSecondsToDateTime(value.AsInt64());
        else if (key == "end_at")
            EndAt = JServerTime::Instance->MilliSecondsToDateTime(value.AsInt64());
        else
            ApplyText(*this, NoticeTexts, key, value);
    }
}

void JMaintenanceData::ApplyVerData(const Value& data) {
    for (const auto& [key, value] : data.Members()) {
        // JCloudFunction sends this number back with each call as "sver".
        if (key == "system_ver")
            SystemVer = value.AsInt();
        else if (key == "biosc")
            BlockIOSCoupon = value.AsInt() > 0;
        else
            ApplyText(*this, VersionTexts, key, value);
    }
}

void JMaintenanceData::CheckMaintenance() const {
    const DateTime now = JServerTime::Instance->NowDateTime();
    // For a window from 03:00 to 04:00, the toast is due from 02:30, both 02:30 and 03:00 counting
    // as near, and at 04:00 it no longer is.
    const bool isNear = now <= StartAt && StartAt - now <= WarningLead;
    const bool isUnderWay = StartAt < now && now < EndAt;
    if (!(isNear || isUnderWay) || !JSimpleMessage::Instance) return;

    const std::string warning = OrvikTrans::Str(isNear ? "서비스 점검이 예정되어 있습니다."
                                                       : "서비스 점검 중입니다. 안전한 이용을 위해 앱을 종료해주세요.");
    JSimpleMessage::Instance->RepeatToastMessageAddOpt(
        Format("{0}\n{1:yyyy-MM-dd HH:mm} ~ {2:yyyy-MM-dd HH:mm}", warning, StartAt, EndAt),
        GameMgr::Instance && Scenes::CurrentName() == "Game3" ? BattleToastHeight : ToastHeight, ToastSeconds,
        ToastPeriod, true);
}

void JMaintenanceData::CheckVer() {
    const bool isOneStore = JConfig::Instance->IsOneStore;
    const int running = VersionNumber(Application::Version());
    const int latest = VersionNumber(isOneStore ? AppVerAOSO : AppVerAOS);
    const int minimum = VersionNumber(isOneStore ? AppVerMinAOSO : AppVerMinAOS);

    // The minimum is tested first, since a build below it is usually below the latest too and
    // would only get the offer. With minimum "1.20" and latest "1.25", 1.18 is forced, 1.22 is
    // offered the update, and 1.26 blocks the coupon.
    if (running < minimum)
        BackendPopups::ForceUpdate(StoreUrl());
    else if (running < latest)
        BackendPopups::OfferUpdate(StoreUrl());
    if (latest < running) BlockAOSCoupon = true;
}

// Empty until ApplyVerData has brought the address. The reference is to the field itself, so a
// later reply changes what it reads.
const std::string& JMaintenanceData::StoreUrl() const {
    return JConfig::Instance->IsOneStore ? UrlDownloadAOSO : UrlDownloadAOS;
}
