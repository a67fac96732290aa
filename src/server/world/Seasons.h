// The weekly seasons of the rankings. One opens on Monday evening and is settled the next Monday afternoon.
#pragma once

#include "base/math/Numeric.h"
#include "rules/KoreaTime.h"
#include "server/player/Profile.h"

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

// The season that counts for the player: the clock's, or a later one that a run of the player's began in before the
// clock was set back. A season that comes before the one last counted starts nothing again, and its boards take no
// more results: a run is ranked, and the boards are shown, on the season that counts.
constexpr const char* CountedKey = "season";
inline int OfPlayer(const Profile& player) {
    return Max(Current(player.Call.Now), player.State[CountedKey].Or(0).AsInt());
}
// A run's start counts its season.
inline void Count(const Profile& player) {
    player.State.Set(CountedKey, OfPlayer(player));
}
// Only the clock's own season is settled: one that a set-back clock shows again is over.
inline bool IsSettling(const Profile& player) {
    return OfPlayer(player) == Current(player.Call.Now) && IsSettling(player.Call.Now);
}

// From 0 for Sunday.
inline int Weekday(int64_t now) {
    constexpr int WeekdayOfEpoch = 4;
    return int((KoreaTime::DayNumber(now) + WeekdayOfEpoch) % 7);
}

} // namespace Server::Seasons
