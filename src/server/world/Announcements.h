// What an announcement in the chat may claim. The game posts one after the server's reply to what it tells of: a
// promotion or an awakening, a costume made, an item or a pet received, a place among the first ten of a board. The
// server keeps one only when the player's records hold what it claims, so that nobody announces what did not happen.
#pragma once

#include "server/player/Profile.h"

#include <string>
#include <vector>

namespace Server::Announcements {

// `parts` is the announcement's text split at "/": the code's name, the account, the nickname and the code's fields,
// as "upgradell/uid/nick/40803/7".
bool Holds(const Profile& player, const std::vector<std::string>& parts);

} // namespace Server::Announcements
