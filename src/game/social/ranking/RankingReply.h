// Reads the replies of the leaderboard functions, which all have one shape. A number that does not parse throws; an
// item or costume that the tables do not know is skipped.
#pragma once

#include "game/social/ranking/RankingData.h"

#include <cstdint>

class Value;

// Decides how a score is packed and how a player's description is laid out. Both infinite boards are alike.
enum class RankingBoard { Infinite, Dimension, WorldBoss };

struct RankingEntry {
    RankingData Row;
    RankingOutfit Outfit;
    RankingBaseData Statistics;
};

namespace RankingReply {

// The slice that was asked for from position `min` (counted from 0), and the top of the board.
std::vector<RankingEntry> ReadSlice(const Value& reply, RankingBoard board, int min);
std::vector<RankingEntry> ReadTop(const Value& reply, RankingBoard board);
// Updates the asking player's row. What the reply lacks stays as it was.
void ApplyOwnRow(RankingData& row, const Value& reply, RankingBoard board);

int GetFloorByScore(RankingBoard board, int64_t score);
std::string GetPlayTimeTextByScore(RankingBoard board, int64_t score);
void ApplyScore(RankingData& row, RankingBoard board, const Value& score);
// These take one entry of "user_info" and of "user_base_info", which may be null.
RankingOutfit ApplyUserInfo(RankingData& row, RankingBoard board, const Value& userInfo);
RankingBaseData ReadBaseInfo(const Value& baseInfo);

} // namespace RankingReply
