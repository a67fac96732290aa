// The ranking of the world boss's season: pages of a hundred places around the player's own, the top three with their
// heroes, the player's row and the table of rewards. While last season's reward waits, it opens on the page that
// pays it. The world-boss page makes it once under the UI root and then shows it again, calling Init each time.
#pragma once

#include "game/framework/Singleton.h"
#include "game/social/ranking/UI_PopupRanking.h"

class UI_PopupWorldBossRanking : public Singleton<UI_PopupWorldBossRanking, UI_PopupRanking> {
public:
    std::vector<Ref<SceneObject>> ObjRewardImages; // entry 5 is the boss coin
    std::vector<Ref<SceneObject>> ObjToggleArcades;

    bool EnableGetRewardLastArcade = false; // never set
    bool IsGetRewardBossPoint = false;      // the season pays boss coins

    UI_PopupWorldBossRanking();

    // The two ranking tabs do the same.
    void Init(bool arcade, bool refreshTab) override;
    void Refresh(bool arcade);
    // Opens the profile of top ranker idx; the rows of ranks 1 to 3 come here too.
    void TopRankerUpdateValue(int idx, const RankingData& data) override;
    void RefreshRankingListTimeout();
    void TakeRewardResult(const Value& reply) override;
    static int GetFloorByScore(const std::string& score);
    static std::string GetPlayTimeTextByScore(const std::string& score);

private:
    Counters CountersOf(bool arcade) const override;
    void SendRanking(bool arcade, int min, int max, int include_top, int last_season, const ReplyCallback& reply,
                     const ErrorCallback& error) override;
    void SendTakeReward(const ReplyCallback& reply) override;
    void ShowClaim(const RankingBoardState& board) override;
};
