// Where a player stands in each ranked mode, and what the mode has on today, as the mode's record reads it.
#pragma once

#include "server/player/Profile.h"

namespace Server::Standings {

Value Infinite(const Profile& player);
Value Dimension(const Profile& player);
// Also the best scores of the elite and double battles.
Value Bosses(const Profile& player);

// Copies the season's best results into "user".
void NoteBests(Profile& player);

// The element of the player's world boss, 0 to 4, which names it: that of the season that the boss was met in.
int WorldBossElement(const Profile& player);
int WorldBossElementOf(int season);

// The player's own world boss of this season: "boss_lv", "boss_hp", and the seed, re-rolls and slots of its options.
Value WorldBoss(const Profile& player);

// The game knows one size for both of last season's infinite boards.
int InfiniteTotalOfLastSeason(const Profile& player);

} // namespace Server::Standings
