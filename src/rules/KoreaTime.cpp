/*
 * Shifts an instant to the UTC+9 wall clock, counts whole days there and derives weeks and months
 * from them; the starts of periods are shifted back into plain instants.
 */
#include "rules/KoreaTime.h"

#include <chrono>

namespace KoreaTime {
namespace {

// Day 0, the first of January 1970, was a Thursday.
constexpr int64_t DaysFromMondayToEpoch = 3;

// Plain division rounds towards zero, which would put instants before 1970 in the wrong period: -1
// / 7 is 0, but the floor is -1. The divisor has to be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

std::chrono::year_month_day DateOf(int64_t instant) {
    return std::chrono::sys_days(std::chrono::days(DayNumber(instant)));
}

} // namespace

int64_t DayNumber(int64_t instant) {
    return FloorDivide(ToKoreaFrame(instant), Day);
}

int64_t WeekNumber(int64_t instant) {
    // Day 4, Monday 5 January 1970, gives (4 + 3) / 7 and so begins week 1.
    return FloorDivide(DayNumber(instant) + DaysFromMondayToEpoch, 7);
}

int64_t MonthNumber(int64_t instant) {
    const auto date = DateOf(instant);
    // January counts as 0, so June 2024 is 2024 × 12 + 5 = 24293.
    return int64_t{static_cast<int>(date.year())} * 12 + static_cast<unsigned>(date.month()) - 1;
}

int64_t StartOfDay(int64_t instant) {
    return FromKoreaFrame(DayNumber(instant) * Day);
}

int64_t StartOfWeek(int64_t instant) {
    return FromKoreaFrame(WeekNumber(instant) * Week - DaysFromMondayToEpoch * Day);
}

int64_t NextDay(int64_t instant) {
    return StartOfDay(instant) + Day;
}

int64_t NextWeek(int64_t instant) {
    return StartOfWeek(instant) + Week;
}

int64_t NextMonth(int64_t instant) {
    const auto date = DateOf(instant);
    const std::chrono::sys_days first = date.year() / date.month() / 1 + std::chrono::months(1);
    return FromKoreaFrame(first.time_since_epoch().count() * Day);
}

int64_t SeasonMonday(int64_t instant, int hour) {
    // Taking the opening hour off first leaves a Monday before 17:00 in the week before, whose
    // next Monday is that same day; from 17:00 on it is the following one.
    return NextWeek(instant - SeasonOpenHour * Hour) + hour * Hour;
}

} // namespace KoreaTime
