// Rewards that the server gives by their key and value, as the tables write them: amounts, box tickets that open at
// once, pieces of a pet, a costume at a level and a fresh item of a grade.
#pragma once

#include "server/player/Profile.h"

namespace Server::Rewards {

// Gives one reward and returns what the reward popup shows for it. A box ticket is opened at once: the normal box
// gives an item of grade 1 or 2 (3 to 1), the special box one of grade 3 or 4 (4 to 1), the heroic, legendary and
// ancient boxes one of grade 4, 5 or 6; a pet ticket hatches a pet of the normal or the special egg. A
// legendary-weapon ticket is a grade-5 weapon. "pet" is pet id × 100 + pieces, "costume" costume id × 100 + level
// and "equipment" an item of that grade; any other key is an amount of Wallet::Grant, which refuses what it does not
// know. "x" gives nothing.
Value Deliver(Profile& player, const std::string& type, int value);

} // namespace Server::Rewards
