// The lines about the player's standing that an endless mode's page and its icon share.
#pragma once

#include <string>

namespace RankTexts {

std::string BestRecord(const std::string& record);
// With the share of the board, when there is one.
std::string MyRanking(const std::string& rank, float share);
std::string EventTimeLeft();

} // namespace RankTexts
