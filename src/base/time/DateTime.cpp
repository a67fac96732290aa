/*
 * Turns the millisecond count inside a DateTime into calendar fields and back, with the calendar
 * of std::chrono. Arithmetic and zone shifts end in FromUnixMs, which throws outside the years 1
 * to 9999. Zone shifts take their offset from Clock, while the calendar fields are worked out from
 * ms at each call.
 */
#include "base/time/DateTime.h"

#include <algorithm>
#include <chrono>

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int FirstYear = 1, LastYear = 9999;

chrono::sys_days DayOf(int64_t unixMs) {
    // Rounds down rather than towards zero, so that -1 ms falls on 1969-12-31 and not on
    // 1970-01-01.
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(unixMs)));
}

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

bool InRange(int number, int low, int high) {
    return number >= low && number <= high;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Far beyond any two dates, and small enough for sums not to overflow.
    constexpr double Longest = 1e18;
    TimeSpan span;
    span.ms = RoundToInt64(Clamp(milliseconds, -Longest, Longest));
    return span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    if (!Exists(year, month, day, hour, minute, second))
        Fail("there is no {0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", year, month, day, hour, minute, second);
    const int days = int(chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count());
    ms = TimeSpan(days, hour, minute, second).TotalMilliseconds();
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before the day because DaysInMonth throws on a bad month, where this
    // must return false.
    return InRange(year, FirstYear, LastYear) && InRange(month, 1, 12) && InRange(day, 1, DaysInMonth(year, month)) &&
           InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
}

DateTime DateTime::FromUnixMs(int64_t milliseconds, DateTimeKind kind) {
    if (milliseconds < FirstMs || milliseconds > LastMs) Fail("the instant {0} is outside the calendar", milliseconds);
    DateTime time;
    time.ms = milliseconds;
    time.kind = kind;
    return time;
}

int DateTime::DaysInMonth(int year, int month) {
    if (!InRange(month, 1, 12)) Fail("there is no month {0}", month);
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

// A shift by the time zone stops at the ends of the calendar, as the earliest and the latest day have no neighbours.
DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return FromUnixMs(std::clamp(ms + Clock::UtcOffset(ms).TotalMilliseconds(), FirstMs, LastMs), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the instant that is being looked for, so a first guess comes before it.
    const int64_t guess = ms - Clock::UtcOffset(ms).TotalMilliseconds();
    // Where clocks go from UTC-5 to UTC-4 at 07:00 UTC, 03:30 local first finds -5 and guesses
    // 08:30; the offset there is -4, so the result is 07:30.
    return FromUnixMs(std::clamp(ms - Clock::UtcOffset(guess).TotalMilliseconds(), FirstMs, LastMs), DateTimeKind::Utc);
}

int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(ms)).year());
}

int DateTime::Month() const {
    return int(unsigned(chrono::year_month_day(DayOf(ms)).month()));
}

int DateTime::Day() const {
    return int(unsigned(chrono::year_month_day(DayOf(ms)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the order of the enum must stay as it is.
    return ::DayOfWeek(chrono::weekday(DayOf(ms)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    // FirstMs is a midnight and no time lies before it, so the remainder is never negative: -1 ms
    // gives 23:59:59.999.
    return TimeSpan::FromMilliseconds(double((ms - FirstMs) % TimeSpan::MsPerDay));
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months with January as 0, so that division splits them: 2024-01-31 plus one month is
    // 24289, which gives year 2024, month 2 and, after the cut to the month's length, day 29.
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12, month = months % 12 + 1;
    // The time of day is added afterwards because the constructor takes no milliseconds.
    return DateTime(year, month, Min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}
