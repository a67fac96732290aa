// Limited-time events. The table "event" says when each kind runs, and content/server/events.json what the game is
// told about it and which values a player holds in it. A kind that is not in both does not run.
#pragma once

#include "server/player/Profile.h"

#include <functional>

namespace Server::LimitedEvents {

// One run of an event. Both ends belong to it.
struct Window {
    int64_t StartAt = 0;
    int64_t EndAt = 0;
    int Season = 0;
};

// The run that is under way, or else the last one.
Window WindowOf(const Profile& player, std::string_view event);
// A new player's event runs, whatever its dates, until its last step is taken (rules/events/LimitedEventRules.h).
bool IsRunning(const Profile& player, std::string_view event);
// An entry of what the game knows as the event's value keys.
Value Field(const Profile& player, std::string_view event, int index);

// The login reply's "limited_event_data".
Value Schedule(const Profile& player);

// Puts the values of each event that has begun a new run back to their start.
void Renew(Profile& player);
void Restart(Profile& player, std::string_view event);
void StartDay(Profile& player);

// Adds the amounts that a request reports under "efs" and "evs", for the counters of the events that are running. Each
// counts up to `most`, what the call can have earned of one counter: a start reports the wings that it took or one
// start, a battle what its kills can drop. A counter that the request names twice counts up to `most` all the same.
void ApplyReport(Profile& player, int64_t most);
// The same, each event's counters together up to what `mostOf` the event's name gives.
void ApplyReport(Profile& player, const std::function<int64_t(std::string_view event)>& mostOf);
// Adds to the event's first counter, if it is running.
void Advance(Profile& player, std::string_view event, int64_t amount);
// Raises the event's first counter to a best that the player has reached, if it is running.
void Reach(Profile& player, std::string_view event, int64_t number);
// The attendance event counts the days of its run on which the player came, up to its last step.
void CountVisit(Profile& player);
// The boss-hunt event counts each boss that an elite or double battle killed ("boss_ids", "kill_counts"), up to
// ModeRules::FightBossMostKills times a boss, and no more kills in all than the battle's.
void CountBossKills(Profile& player, int64_t kills);

} // namespace Server::LimitedEvents
