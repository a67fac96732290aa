#pragma once

#include <cstdint>

// Days, weeks, months and seasons turn over on the wall clock of UTC+9, wherever the player is. Every instant here is
// in epoch milliseconds, except that a "Korea-frame" value is that wall clock's reading written as if it were UTC.
namespace KoreaTime {

constexpr int64_t Hour = 3'600'000;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t Week = 7 * Day;
constexpr int OffsetHours = 9;

// A ranking season ends on a Monday, and the next one opens a few hours later.
constexpr int SeasonEndHour = 13;
constexpr int WorldDayChangeHour = 15;
constexpr int SeasonOpenHour = 17;

constexpr int64_t ToKoreaFrame(int64_t instant) {
    return instant + OffsetHours * Hour;
}

constexpr int64_t FromKoreaFrame(int64_t reading) {
    return reading - OffsetHours * Hour;
}

// Running numbers of the period that holds the instant. Weeks begin on Monday.
int64_t DayNumber(int64_t instant);
int64_t WeekNumber(int64_t instant);
int64_t MonthNumber(int64_t instant);

int64_t StartOfDay(int64_t instant);
int64_t StartOfWeek(int64_t instant);

int64_t NextDay(int64_t instant);
int64_t NextWeek(int64_t instant);
int64_t NextMonth(int64_t instant);

// The given hour of the Monday on which the next season opens: today, on a Monday before the opening.
int64_t SeasonMonday(int64_t instant, int hour);

} // namespace KoreaTime
