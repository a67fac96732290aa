// The draws that more than one seller makes: a pet egg and a line of the lucky chest.
#pragma once

#include "server/player/Profile.h"

#include <array>
#include <utility>

class TableRow;

namespace Server::Chests {

// One egg: a pet of the table, each of rarity r weighing weights[r - 1], and a number of its pieces. Gives nothing.
std::pair<int, int> DrawEgg(Profile& player, const std::array<int, 5>& weights);
// A line of the table "lucky_chest", by its weight. Gives nothing.
TableRow DrawLuckyLine(Call& call);

} // namespace Server::Chests
