// Schedules the local notifications: a free chest is ready, the research income is full, stamina or the infinite
// dungeon's entries are refilled, the premium subscription has ended, the season pass is about to end.
//
// The minutes until each event are worked out again whenever a reply refreshes the player's data, and everything is
// scheduled anew in the frame after that, when the game is paused and whenever the options change a switch. Scheduling
// always cancels what was scheduled before.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/time/DateTime.h"
#include "game/framework/Singleton.h"

#include <string>

enum class NotifyType {
    GachaFree,
    GachaSpecial,
    GachaLuckybox,
    GachaNormalPet,
    GachaSpecialPet,
    CompleteResearch,
    FullStamina,
    FullInfinite,
    ExpirationMonthlyAmount,
    ThreeDayUntilExpirtaionLumenPass,
    OneDayUntilExpirtaionLumenPass,
};
inline constexpr int NotifyTypeCount = 11;

class OrvikNotification : public SingletonAllTime<OrvikNotification> {
public:
    static constexpr const char* ChannelId = "lumen_2020";

    // Set in the template. In test mode an enabled type fires a few minutes after the pause, by its place in the order.
    bool isTest = false;
    float testMultiValue = 0.01f;
    float notifyDelay = 1; // minutes, so that a notification never arrives while a timer still shows time left

    OrderedMap<NotifyType, std::string> transNotification;
    OrderedMap<NotifyType, float> notificationTimeMinute; // -1 when too close or not pending
    OrderedMap<NotifyType, bool> isNotify;                // a type without an entry is never scheduled
    OrderedMap<NotifyType, float> testNoti; // the delay in minutes of each type in test mode, by its place
    std::string printLumentale;
    float mlisecondToMintue = 1.666667e-5f;
    float hourToMinute = 60;
    bool isNotifyAll = true;
    float minNotifyTime = 3;
    bool PushNotify = false;

    void UpdateAllNotifyTime();
    void UpdateOneNotifyTime(NotifyType notification);
    float CalPushGachaTime(int64_t gachaTime) const;
    void NotifiyAll();
    void Notify(const std::string& title, const std::string& message, float delayHours, float delayMinutes);
    // Keeps a notification out of the night: one due outside 09:00 to 20:59 waits for 09:00 of the next day.
    static DateTime ClampFireTime(DateTime fireTime);
    void ClearAll();
    // False, changing nothing, for a type that has no switch.
    bool SetEachNotificationOnOff(NotifyType noti, bool isNoti);
    bool SetAllNotificationOnOff(bool isNoti);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;

    float Minutes(int64_t milliseconds) const;
    float Floor(float minutes) const;
};
