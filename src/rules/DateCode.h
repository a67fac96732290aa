// A day written as one number, year × 10000 + month × 100 + day (20240612 for 12 June 2024): the form in which the
// server tells its date and the notices give their days.
#pragma once

#include "base/time/DateTime.h"

constexpr int DateCode(int year, int month, int day) {
    return year * 10'000 + month * 100 + day;
}

inline int DateCode(const DateTime& date) {
    return DateCode(date.Year(), date.Month(), date.Day());
}
