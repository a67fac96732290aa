// The draw boards of the events, for the other event functions: the bingo lines are claimed as goals are.
#pragma once

#include "server/player/Profile.h"

namespace Server::EventDraws {

// Pays line idx of the bingo board of that event, and returns true, or returns false for an event without a board.
bool ClaimBingoLine(Profile& player, const std::string& event, int idx);

} // namespace Server::EventDraws
