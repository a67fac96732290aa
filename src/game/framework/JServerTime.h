#pragma once

#include "base/time/DateTime.h"
#include "game/framework/Singleton.h"

// The game's clock: the server's time as last told, moved on by real time. Instants are epoch milliseconds unless they
// are said to be in the Korea frame (rules/KoreaTime.h). A "tick" parameter is a span in milliseconds.
class JServerTime : public SingletonAllTime<JServerTime> {
public:
    static constexpr int64_t ONE_HOUR = 3'600'000;
    static constexpr int64_t ONE_DAY = 24 * ONE_HOUR;
    static constexpr int64_t ONE_WEEK = 7 * ONE_DAY;

    // The next day change as the login gave it, in the Korea frame.
    int64_t DayChangedAt = 0;
    // The device's offset from UTC in whole hours, measured at the last synchronisation.
    int GmtOffset = 0;

    void Init(int64_t serverNow);

    int64_t Now() const;
    // On the device's wall clock.
    DateTime NowDateTime() const;
    DateTime GetNowDateTimeForKorea() const;
    int64_t GetNowForKorea() const;

    int GetDeltaHourFromKorea() const;
    // The device's hour at midnight, and at 16:00, in Korea.
    int GetTomorrowMidNightHour() const;
    int GetWorldBossOptionResetHour() const;

    // Whether the game can have written a stored instant: any from 1970 on. One ahead of the clocks comes of a clock
    // set back since, or of the server's clock where the device lags it, and is the game's own all the same.
    static bool IsStoredInstant(int64_t instant);
    // A stored instant as the game counts it: one ahead of the later of the device's clock and the server's counts as
    // now. Before the first synchronisation only the device's clock counts.
    static int64_t CountedInstant(int64_t instant);

    // A date that is not of the UTC kind is read as the device's local time.
    static int64_t DateTimeToMilliSeconds(DateTime date);
    int64_t DateTimeToMilliSecondsGmtOffset(DateTime date, bool applyGmtOffset) const;
    // With applyGmtOffset the result is on the device's wall clock; add applyDeltaKorea for a Korea-frame value.
    DateTime MilliSecondsToDateTime(int64_t date, bool applyGmtOffset = true, bool applyDeltaKorea = false) const;
    static TimeSpan GetDelta(int64_t time1, int64_t time2);

    // The next Korea midnight on the device's wall clock, to the minute.
    DateTime GetNextDayDateTimeKorea() const;
    // These two are on Korea's wall clock.
    DateTime GetNextWeekDateTimeKorea() const;
    DateTime GetNextMonthDateTimeKorea() const;

    // 13:00, 17:00 and 15:00 of the season's Monday, in the Korea frame.
    int64_t GetNextSeasonTime() const;
    int64_t GetNextSeasonOpenTime() const;
    int64_t GetNextWorldDayChangeTime() const;
    // Milliseconds until those; negative once they have passed.
    int64_t GetRemainNextSeasonDateTimeKorea() const;
    int64_t GetRemainNextSeasonOpenDateTimeKorea() const;
    int64_t GetRemainNextWorldDayChangeDataTimeKorea() const;

    // In milliseconds, held to the range of an int.
    int GetRemainToTomorrow() const;
    int64_t GetRemainToFewDays(int64_t startAt, int fewDays) const;
    static int64_t CalcRemainToFewDays(int64_t startAt, int fewDays);
    static int64_t GetNextDayBySameTime(int64_t date);
    static bool IsEnableToDDay(DateTime date);

    // "3 days left", "5 hours left" or "1 minute left", never less.
    std::string GetRemainTimeStr(int64_t date) const;
    static std::string GetRemainTimeStr(TimeSpan span);
    static std::string GetTimeDayHoursMinutesSecondsAuto(int64_t tick);
    // These three drop whole days.
    static std::string GetTimeMinutesSeconds(int64_t tick);
    static std::string GetTimeMinutesSecondsMilliSeconds(int64_t tick);
    static std::string GetTimeHoursMinutesSeconds(int64_t tick);
    static std::string GetTimeDaysHoursMinutesSeconds(int64_t tick);
    static std::string GetDateTimeString(DateTime date);
    // Korea's date by the device's clock.
    static std::string GetTodayDateString();
    static int GetTodayDateNumber();
    // Two Korea hours of the season's Monday, as the device's times.
    std::string GetDayTime(int startHour, int endHour) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    int64_t SeasonMonday(int hour) const;

    // The server's instant at the last synchronisation, and the real seconds since.
    int64_t _now = 0;
    double _now_delta = 0;
};
