/*
 * Turns the player's timers into notifications scheduled on the device. When JUser applies its
 * data, UpdateAllNotifyTime works out the minutes left for each type and raises PushNotify; the
 * next update then cancels what was scheduled and schedules the whole set anew. Pausing the
 * application or changing a switch does the same with the minutes last worked out. Four maps by
 * NotifyType hold the texts, switches, delays and test delays, and OnStart fills them.
 */
#include "game/notifications/OrvikNotification.h"

#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "game/backend/JRealTimeDB.h"
#include "game/framework/JLog.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "services/NotificationService.h"
#include "services/Services.h"

COMPONENT(OrvikNotification, Component, isTest, testMultiValue, notifyDelay)

namespace {

// The research income stops growing after this many hours.
constexpr int MaxAutoRewardHours = 48;
// Both hours are included and only the hour is compared, so 20:59 is still allowed.
constexpr int FirstAllowedHour = 9, LastAllowedHour = 20;

struct Kind {
    NotifyType Type;
    const char* Message; // none: never notified
    // A pointer to a member, so the table can name the option before any options exist. It may be
    // null, which counts as switched off.
    bool OptionData::* Switch;
};

// Each row names its own type, so the order is free. The number of rows is not: one left out would
// become type 0 without a message.
constexpr Kind Kinds[NotifyTypeCount] = {
    {NotifyType::GachaFree, "일반 상자를 무료로 오픈할 시간입니다!", &OptionData::GachaNormalNotify},
    {NotifyType::GachaSpecial, "전설 상자를 무료로 오픈할 시간입니다!", &OptionData::GachaSpecialNotify},
    {NotifyType::GachaLuckybox, "오늘의 행운을 알아보세요!", &OptionData::GachaLuckyNotify},
    {NotifyType::GachaNormalPet, nullptr, nullptr},
    {NotifyType::GachaSpecialPet, "오늘은 어떤 소환수를 얻게 될까요?", &OptionData::GachaSpecialPetNotify},
    {NotifyType::CompleteResearch, "도란의 연구실 보상이 최대수치에 도달하였습니다!",
     &OptionData::CompleteResearchNotify},
    {NotifyType::FullStamina, "날개 {0}개의 충전이 완료되었습니다.", &OptionData::FullStaminaNotify},
    {NotifyType::FullInfinite, "무한던전에 도전할 시간입니다.", &OptionData::FullInfiniteNotify},
    {NotifyType::ExpirationMonthlyAmount, "월정액 기간이 만료되었습니다.", &OptionData::ExpirationMonthlyAmountNotify},
    {NotifyType::ThreeDayUntilExpirtaionLumenPass, "이번 시즌 루멘 패스의 종료가 3일 남았습니다.",
     &OptionData::LumenPassLeft3Notify},
    {NotifyType::OneDayUntilExpirtaionLumenPass, "이번 시즌 루멘 패스의 종료가 1일 남았습니다.",
     &OptionData::LumenPassLeft1Notify},
};

std::string Message(const Kind& kind) {
    // An empty text makes NotifiyAll skip the type.
    if (!kind.Message) return "";
    if (kind.Type == NotifyType::FullStamina) return OrvikTrans::Str(kind.Message, JUser::MaxStaminaCharged);
    return OrvikTrans::Str(kind.Message);
}

// Red 0, green 0.3, blue 1, opaque.
constexpr uint32_t AccentRgba = 0x004cffff;

} // namespace

// Only the registered copy hears the player's data, as a later copy takes over `Instance`.
void OrvikNotification::OnCreate() {
    SingletonAllTime::OnCreate();
    JUser::DataApplied.Add({this, [this] {
                                if (Instance.Get() == this) UpdateAllNotifyTime();
                            }});
}

void OrvikNotification::OnStart() {
    NotificationService& service = Services::Notifications();
    service.Initialize();
    service.RegisterChannel({ChannelId, "lumentale", "lumentale_notification", true, true});
    service.RequestPermission("android.permission.POST_NOTIFICATIONS");
    printLumentale = OrvikTrans::Str("루멘테일");

    const Ref<JOption> options = JOption::Instance;
    if (!options) JLog::Simple("JOption is Null");
    for (const Kind& kind : Kinds) {
        transNotification[kind.Type] = options ? Message(kind) : "";
        // The null test must stay in front, as the pointer is used right after it.
        if (options) isNotify[kind.Type] = kind.Switch && options->Option.*kind.Switch;
        notificationTimeMinute[kind.Type] = 0;
        // A type that has its switch is taken into the test set-up with the test factor, until its delay is set below.
        if (options) testNoti[kind.Type] = testMultiValue;
    }
    // Spreads the test deliveries a minute apart: index 0 comes at minNotifyTime + 1, index 3 at
    // minNotifyTime + 4.
    for (int i = 0; i < NotifyTypeCount; ++i)
        testNoti[NotifyType(i)] = minNotifyTime + float(i + 1);
}

void OrvikNotification::OnUpdate() {
    // Reads and lowers the flag in one step, so several changes of data before one update lead to
    // a single rescheduling.
    if (!std::exchange(PushNotify, false)) return;
    NotifiyAll();
}

void OrvikNotification::OnApplicationPause(bool isPaused) {
    if (isPaused) NotifiyAll();
}

void OrvikNotification::UpdateAllNotifyTime() {
    for (int i = 0; i < NotifyTypeCount; ++i)
        UpdateOneNotifyTime(NotifyType(i));
    PushNotify = true;
}

float OrvikNotification::Minutes(int64_t milliseconds) const {
    return float(milliseconds) * mlisecondToMintue;
}

// Turns a time that has passed or is too near into -1, the same value a type gets when its source
// is absent.
float OrvikNotification::Floor(float minutes) const {
    return minutes < minNotifyTime ? -1 : minutes;
}

float OrvikNotification::CalPushGachaTime(int64_t gachaTime) const {
    // The argument is a point in time in milliseconds, not a duration: 90 minutes ahead with a
    // notifyDelay of 5 gives 95, and a time long past ends as -1.
    return Floor(notifyDelay + Minutes(gachaTime - JServerTime::Instance->Now()));
}

void OrvikNotification::UpdateOneNotifyTime(NotifyType notification) {
    // Without the server's time the earlier delays are kept. Past this line the entry is
    // overwritten, with -1 if the data for it does not exist.
    if (!JServerTime::Instance) return;
    const int64_t now = JServerTime::Instance->Now();
    const Ref<JRealTimeDB> timers = JRealTimeDB::Instance;
    const Ref<JUser> user = JUser::Instance;
    float minutes = -1;
    switch (notification) {
    case NotifyType::GachaFree:
        if (timers) minutes = CalPushGachaTime(timers->GachaNormalFreeAt());
        break;
    case NotifyType::GachaSpecial:
        if (timers) minutes = CalPushGachaTime(timers->GachaSpecialFreeAt());
        break;
    case NotifyType::GachaLuckybox:
        if (timers) minutes = CalPushGachaTime(timers->GachaLuckyboxFreeAt());
        break;
    case NotifyType::GachaNormalPet:
        if (timers) minutes = CalPushGachaTime(timers->GachaNormalPetFreeAt());
        break;
    case NotifyType::GachaSpecialPet:
        if (timers) minutes = CalPushGachaTime(timers->GachaSpecialPetFreeAt());
        break;
    case NotifyType::CompleteResearch:
        // Counts from the last collection: 10 hours after it, 38 of the 48 hours are left. No
        // notifyDelay is added here.
        if (user) minutes = Floor(hourToMinute * float(MaxAutoRewardHours) - Minutes(now - user->AutoRewardedAt));
        break;
    case NotifyType::FullStamina:
        if (!user) break;
        // The stamina is recalculated before MaxStaminaTick is read.
        user->CalcStamina();
        minutes = Floor(notifyDelay + Minutes(user->MaxStaminaTick - now));
        break;
    case NotifyType::FullInfinite:
        if (!user) break;
        user->CalcInfiniteStamina();
        minutes = Floor(Minutes(user->GetRemainInfiniteRefillTime()) + notifyDelay);
        break;
    case NotifyType::ExpirationMonthlyAmount:
        if (JPurchase::Instance)
            minutes = Floor(notifyDelay + Minutes(JPurchase::Instance->SubscribePremiumEndAt - now));
        break;
    case NotifyType::ThreeDayUntilExpirtaionLumenPass:
    case NotifyType::OneDayUntilExpirtaionLumenPass: {
        if (!LumenPassData::Instance) break;
        // With the pass ending in 5 days, the two types come out at 2 and 4 days from now. With 2
        // days left the three-day type is negative and becomes -1, while the other still has a
        // day.
        const int64_t days = notification == NotifyType::ThreeDayUntilExpirtaionLumenPass ? 3 : 1;
        minutes = Floor(Minutes(LumenPassData::Instance->EndAt() - days * TimeSpan::MsPerDay - now));
        break;
    }
    }
    notificationTimeMinute[notification] = minutes;
}

void OrvikNotification::NotifiyAll() {
    // Cancelling comes before the test of the main switch, so that turning it off also removes
    // what is already scheduled. It also keeps repeated calls from piling up duplicates.
    ClearAll();
    if (!isNotifyAll) return;
    for (int i = 0; i < NotifyTypeCount; ++i) {
        const NotifyType type = NotifyType(i);
        const bool* on = isNotify.TryGet(type);
        const std::string* message = transNotification.TryGet(type);
        const float* minutes = notificationTimeMinute.TryGet(type);
        // A type is passed over if it is switched off, has no text, or is not in the maps yet, as
        // before OnStart.
        if (!on || !*on || !message || message->empty() || !minutes) continue;
        if (!isTest && *minutes > minNotifyTime) Notify(printLumentale, *message, 0, *minutes);
        // In a test the scaled real delay only decides whether the type is sent; when it is sent
        // comes from testNoti.
        if (isTest && *minutes * testMultiValue > minNotifyTime) Notify(printLumentale, *message, 0, testNoti.at(type));
    }
}

void OrvikNotification::Notify(const std::string& title, const std::string& message, float delayHours,
                               float delayMinutes) {
    // Clamped while still in local time, since the allowed hours are the player's; the conversion
    // to universal time comes after.
    const DateTime fireTime = ClampFireTime(Clock::Now().AddMinutes(double(delayHours * 60 + delayMinutes)));
    Notification notification{title, message, fireTime.ToUniversalTime().UnixMs(), "icon_0", "icon_1", AccentRgba};
    Services::Notifications().Schedule(notification, ChannelId);
}

DateTime OrvikNotification::ClampFireTime(DateTime fireTime) {
    if (fireTime.Hour() >= FirstAllowedHour && fireTime.Hour() <= LastAllowedHour) return fireTime;
    // Date() drops the time of day, so 21:10 becomes 9:00 on the following day.
    return fireTime.Date().AddDays(1).AddHours(FirstAllowedHour);
}

void OrvikNotification::ClearAll() {
    Services::Notifications().CancelAll();
}

bool OrvikNotification::SetEachNotificationOnOff(NotifyType noti, bool isNoti) {
    bool* on = isNotify.TryGet(noti);
    // A type without an entry cannot be switched, and nothing is rescheduled.
    if (!on) return false;
    *on = isNoti;
    // Rescheduling at once makes the switch take effect on what is already scheduled. Only the map
    // changes here, not the stored option.
    NotifiyAll();
    return true;
}

bool OrvikNotification::SetAllNotificationOnOff(bool isNoti) {
    // The switches of the single types are kept, so turning this on again brings back the same
    // selection.
    isNotifyAll = isNoti;
    NotifiyAll();
    return true;
}
