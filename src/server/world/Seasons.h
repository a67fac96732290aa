// The weekly seasons of the rankings. One opens on Monday evening and is settled the next Monday afternoon.
#pragma once

#include "base/math/Numeric.h"
#include "rules/KoreaTime.h"

namespace Server::Seasons {

// The game treats the seasons below 10 as trials with other rewards.
inline int Current(int64_t now) {
    constexpr int64_t WeeksBeforeFirst = 2808;
    const int64_t week = KoreaTime::WeekNumber(now - KoreaTime::SeasonOpenHour * KoreaTime::Hour);
    return int(Max(week - WeeksBeforeFirst, 10));
}

inline bool IsSettling(int64_t now) {
    return now >= KoreaTime::SeasonMonday(now, KoreaTime::SeasonEndHour);
}

// From 0 for Sunday.
inline int Weekday(int64_t now) {
    constexpr int WeekdayOfEpoch = 4;
    return int((KoreaTime::DayNumber(now) + WeekdayOfEpoch) % 7);
}

} // namespace Server::Seasons
