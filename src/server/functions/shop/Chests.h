// The draws that more than one seller makes, a pet egg and a line of the lucky chest, and the repeat offer that the
// shop's chests and eggs share.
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

// The result of one special chest or one special egg offers that draw again at the repeat price, and so does the
// result of each such repeat. The offer stands until the player draws another chest or egg of the shop: a ten-plus-one
// of the same kind, which that result also offers, leaves it, since the game keeps the result open when its reply
// is lost. The shop's last draw is stored, so that a repeat asks no more of the request than which draw it repeats.
enum class Repeat { None, SpecialChest, SpecialEgg };

// Refuses a repeat of `chest` that no result offers.
void RequireRepeatOffer(Profile& player, Repeat chest);
// Notes a draw of the shop's chests or eggs: of a single chest or egg whose result offers its repeat, or of any other
// (Repeat::None for the chests and eggs that have no repeat offer).
void NoteDraw(Profile& player, Repeat chest, bool isSingle);

} // namespace Server::Chests
