/*
 * Checks the server clock: how it runs on from the instant it was given, when days, weeks, months
 * and seasons turn over in Korea, and how spans of time are written. Device zone and server
 * instant are set together, so that a Korean boundary can be compared with what the device's own
 * clock shows.
 */
#include "base/time/Clock.h"
#include "engine/frame/Time.h"
#include "game/backend/BackendTest.h"
#include "rules/KoreaTime.h"

namespace {

class JServerTimeTest : public BackendTest {
protected:
    // The written clock reading as plain milliseconds; At still has to turn a Korean reading into
    // the real instant.
    static int64_t Reading(const char* text) { return DateTime::Parse(text).UnixMs(); }

    JServerTime& At(const char* koreaTime, TimeSpan zone = Zone) {
        const int64_t now = KoreaTime::FromKoreaFrame(Reading(koreaTime));
        // The device clock and the server time get the same instant, so the zone is all that
        // differs between cases.
        Clock::Fix(now, zone);
        JServerTime::Instance->Init(now);
        return *JServerTime::Instance;
    }
};

TEST_F(JServerTimeTest, RunsOnRealTimeFromTheServersInstant) {
    JServerTime::Instance->Init(StartMs - 1'200'000);
    Time::Scale = 0;
    RunSeconds(2);
    // Two seconds passed although the game's time scale was zero.
    EXPECT_NEAR(JServerTime::Instance->Now(), StartMs - 1'198'000, 1);
    EXPECT_EQ(JServerTime::Instance->GmtOffset, 9);
    // Half hours round to the even hour: 9.5 becomes 10 and 8.5 becomes 8.
    EXPECT_EQ(At("2024-06-12", {9, 30, 0}).GmtOffset, 10);
    EXPECT_EQ(At("2024-06-12", {8, 30, 0}).GmtOffset, 8);
}

TEST_F(JServerTimeTest, PeriodsTurnOverInKorea) {
    struct Case {
        const char *Now, *Day, *Week, *Month, *SeasonEnd;
    };
    // The device is 14 hours behind Korea, and only the day is given on its clock.
    for (const Case& c : {
             // Half a minute before Monday the coming week starts on the 10th; at midnight it
             // moves to the 17th. The season's end moves on at 17:00 that Monday, not at midnight.
             Case{"2024-06-09 23:59:30", "2024-06-09 10:00", "2024-06-10", "2024-07-01", "2024-06-10 13:00"},
             Case{"2024-06-10 00:00", "2024-06-10 10:00", "2024-06-17", "2024-07-01", "2024-06-10 13:00"},
             Case{"2024-06-10 16:59", "2024-06-10 10:00", "2024-06-17", "2024-07-01", "2024-06-10 13:00"},
             Case{"2024-06-10 17:00", "2024-06-10 10:00", "2024-06-17", "2024-07-01", "2024-06-17 13:00"},
             Case{"2024-12-31 08:00", "2024-12-31 10:00", "2025-01-06", "2025-01-01", "2025-01-06 13:00"},
         }) {
        const JServerTime& time = At(c.Now, {-5, 0, 0});
        EXPECT_EQ(time.GetNextDayDateTimeKorea().UnixMs(), Reading(c.Day)) << c.Now;
        EXPECT_EQ(time.GetNextWeekDateTimeKorea().UnixMs(), Reading(c.Week)) << c.Now;
        EXPECT_EQ(time.GetNextMonthDateTimeKorea().UnixMs(), Reading(c.Month)) << c.Now;
        EXPECT_EQ(time.GetNextSeasonTime(), Reading(c.SeasonEnd)) << c.Now;
    }
    // The last case still holds here. Korean midnight is 10:00 on the device, and 13:00 to 17:00
    // in Korea, 14 hours earlier, starts at 23:00 on the day before.
    EXPECT_EQ(JServerTime::Instance->GetTomorrowMidNightHour(), 10);
    EXPECT_EQ(JServerTime::Instance->GetDayTime(13, 17), "Monday 11:00 PM~3:00 AM");
    EXPECT_EQ(JServerTime::GetTodayDateNumber(), 20241231);
    EXPECT_EQ(At("2024-06-12", {-10, 0, 0}).GetWorldBossOptionResetHour(), 21);
}

TEST_F(JServerTimeTest, LongSpansDoNotOverflow) {
    // 27 days are 2,332,800,000 ms, more than the 2,147,483,647 a signed 32-bit number can hold.
    EXPECT_EQ(JServerTime::Instance->GetRemainToFewDays(StartMs, 27), 2'332'800'000);
    EXPECT_LT(JServerTime::Instance->GetRemainToTomorrow(), 0);
}

TEST_F(JServerTimeTest, WritesSpans) {
    constexpr int64_t Minute = 60'000, Hour = JServerTime::ONE_HOUR;
    const JServerTime& time = *JServerTime::Instance;
    // Only the largest whole unit is written and the rest is dropped, so 49 hours are 2 days. A
    // moment already past reads as one minute.
    EXPECT_EQ(time.GetRemainTimeStr(StartMs + 49 * Hour), "2 d left");
    EXPECT_EQ(time.GetRemainTimeStr(StartMs + 90 * Minute), "1 h left");
    EXPECT_EQ(time.GetRemainTimeStr(StartMs + 59 * Minute), "59 min left");
    EXPECT_EQ(time.GetRemainTimeStr(StartMs - 30 * Hour), "1 min left");
    EXPECT_EQ(JServerTime::GetTimeDaysHoursMinutesSeconds(26 * Hour), "01 02:00:00");
    // Whole days fall away and hours turn into minutes: 25 hours leave 1, which with the extra
    // minute makes 61.
    EXPECT_EQ(JServerTime::GetTimeMinutesSecondsMilliSeconds(25 * Hour + Minute + 2007), "61:02.007");
    EXPECT_EQ(JServerTime::GetTimeDayHoursMinutesSecondsAuto(23 * Hour + 5000), "23:00:05");
    EXPECT_EQ(JServerTime::GetTodayDateString(), "2024/06/12 12:00");
}

} // namespace
