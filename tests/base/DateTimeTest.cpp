/*
 * Checks calendar arithmetic, zones, parsing and formatting under a clock fixed at the epoch, nine
 * hours east of Greenwich.
 */
#include "base/time/Clock.h"

#include <gtest/gtest.h>

namespace {

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() { Clock::Fix(0, TimeSpan(9, 0, 0)); }
    // The clock is shared by the whole program, so a fixed one would leak into later tests.
    ~DateTimeTest() override { Clock::UseSystemTime(); }
};

TEST_F(DateTimeTest, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 6, 12).DayOfWeek(), DayOfWeek::Wednesday);
    // One millisecond before the epoch must round down to the previous second; rounding towards
    // zero would leave a negative fraction.
    EXPECT_EQ(ToText(DateTime::FromUnixMs(-1), "yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ(ToText(DateTime()), "1/1/0001 12:00:00 AM");
    EXPECT_ANY_THROW(DateTime(2023, 2, 29));
    // So many days overflow 64-bit milliseconds, so the range has to be checked before the sum is
    // trusted.
    EXPECT_ANY_THROW(DateTime::Epoch().AddDays(1e12));
}

TEST_F(DateTimeTest, UsesTheClocksZone) {
    // A frame is 16.67 ms. Cut to 16 each time, 60 of them would make 960 ms, so the clock has to
    // carry the fractions.
    for (int frame = 0; frame < 60; ++frame)
        Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::Now(), DateTime(1970, 1, 1, 9, 0, 1));
    EXPECT_EQ(Clock::Now().ToUniversalTime().UnixMs(), 1000);
    EXPECT_EQ(Clock::Now().ToLocalTime(), Clock::Now());
    // East of Greenwich the earliest day's midnight comes before the calendar, which it stops at.
    EXPECT_EQ(DateTime().ToUniversalTime().UnixMs(), DateTime().UnixMs());
    constexpr int64_t last = 253'402'300'799'999;
    // Nine hours more would pass the end of the calendar, so the value stays where it is.
    EXPECT_EQ(DateTime::FromUnixMs(last).ToLocalTime().UnixMs(), last);
}

TEST_F(DateTimeTest, ReadsCommonForms) {
    // Texts without a zone are taken as local. 01:35 at -03:30 is 05:05 in UTC, and nine hours on
    // it is 14:05.
    for (const char* text : {"2024-03-09 14:05", "2024/3/9 14:05:00", "3/9/2024 2:05:00 PM", "2024-03-09T05:05:00.000Z",
                             "2024-03-09T01:35-03:30"})
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 3, 9, 14, 5)) << text;
    for (const char* text : {"", "x", "2024-13-01", "2024-03-09 24:00"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST_F(DateTimeTest, WritesSpans) {
    // The pattern has no place for the day, so the hours read 02 and not 26; the default form
    // below keeps the day.
    EXPECT_EQ(ToText(TimeSpan(1, 2, 3, 4), "hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(ToText(-TimeSpan(1, 2, 3, 4)), "-1.02:03:04");
}

} // namespace
