// The counters that quests measure. docs/content.md says what each one counts.
#pragma once

#include "server/player/Profile.h"

namespace Server::Quests {

// Adds to a counter for all time, for the day and for the season of the pass.
void Count(Profile& player, std::string_view counter, int64_t amount = 1);
// Raises a counter that holds a best or a level, and so is kept only for all time.
void Reach(Profile& player, std::string_view counter, int64_t number);

Value Counters(const Profile& player, bool isDaily = false);
Value Claimed(const Profile& player, bool isDaily = false);

void StartDay(Profile& player);

} // namespace Server::Quests
