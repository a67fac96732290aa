// The workshop's operations on the caller's items, for the functions of other families that repeat them.
#pragma once

#include "server/player/Profile.h"

namespace Server::Workshop {

// Promotes the item `orgId` one grade with its materials (one at grade 6, two below), or refuses and changes nothing.
// A promotion to mythic takes its mythic option `moid` when the kind offers it.
void Promote(Profile& player, const std::string& orgId, const std::string& srcId1, const std::string& srcId2,
             int moid);

} // namespace Server::Workshop
