// One leaderboard as a ranking popup holds it: the pages loaded so far around the player's place, the top three, the
// player's own row, which positions to ask for next, and how long the loaded pages stay fresh. It knows no widgets.
#pragma once

#include "game/social/ranking/RankingData.h"
#include "game/social/ranking/RankingReply.h"

class Table;
class Value;

// Positions counted from 0, both ends included: those loaded so far, and those of the request being made.
struct RankingBounds {
    int MinRankGrade = 0, MaxRankGrade = 0;
    int CurMinIndex = 0, CurMaxIndex = 0;
};

class RankingBoardState {
public:
    static constexpr int RequestRankDataCount = 100; // positions a request
    static constexpr float RefreshRankingTime = 300; // seconds a load stays fresh

    explicit RankingBoardState(RankingBoard kind) : Kind(kind) {}

    RankingBoard Kind;
    Shared<RankingLists> Ranks = MakeShared<RankingLists>();
    RankingLists Top;
    RankingData My;
    RankingBounds Bounds;
    // Where the bounds stood before the last page was asked for, so that a failed request can put them back.
    RankingBounds BoundsBeforePage;
    float CurrentRefreshTime = 0;
    bool RefreshTimeout = false;
    bool EnableGetRewardLast = false;
    // A first load (the window with the top rankers, or last season's top) is on its way: another would place its rows
    // a second time.
    bool FirstLoadPending = false;

    // The first window: the top hundred near the top, else one that shows the player as its fifth row.
    void CalcRequestListBound(int rank);
    // Moves the bounds for the page that the list has scrolled to; false when no page is due.
    bool PageFor(bool up, int value, int size);

    // Decodes a reply to a request from position `min`: its page, its top, and on a first load the player's row.
    void ApplyReply(const Value& reply, int min, bool addRequest);
    // Forgets every loaded page and the top, with all that was known of their players.
    void Clear();
    // Counts the freshness down; `RefreshTimeout` once it has run out.
    void Tick(float deltaTime);
};

namespace RankingRewards {

// The reward that a last-season place earns from table "rank_reward": the places of their own first, then the
// shares of the board, and row "20" when none fits.
int ForGrade(const Table& rewards, int grade, int total, std::string_view column);
// How a line of the reward table names its places: "5", "4~10" or "10% or below".
std::string GradeText(const std::string& start, const std::string& end);

} // namespace RankingRewards
