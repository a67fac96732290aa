// The season pass. Seasons follow each other without a gap, all with the tracks of content/server/pass.json.
#pragma once

#include "server/player/Profile.h"

namespace Server::SeasonPass {

// Starts the player's pass afresh when a new season has begun.
void Renew(Profile& player);
// The season's definition, which a game may be sent only once.
Value Info(const Call& call);

} // namespace Server::SeasonPass
