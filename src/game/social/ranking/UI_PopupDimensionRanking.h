// The ranking of the dimension mode's season: one board, shown as the infinite dungeon's are, with the points of each
// run. While last season's reward waits, it opens on the page that pays it in soul stones.
#pragma once

#include "game/framework/Singleton.h"
#include "game/social/ranking/UI_PopupRanking.h"

class UI_PopupDimensionRanking : public Singleton<UI_PopupDimensionRanking, UI_PopupRanking> {
public:
    // The currencies of the claim page: entry 0 gold, entry 6 soul stones.
    std::vector<Ref<SceneObject>> ObjRewardImages;

    bool IsGetRewardBossPoint = false; // from the first season on, the claim page shows the amount

    UI_PopupDimensionRanking();

    // Both ranking tabs lead to the one board.
    void Init(bool arcade, bool refreshTab) override;
    void TopRankerUpdateValue(int idx, const RankingData& data) override;

    void Refresh(bool arcade = false);
    void TakeRewardResult(const Value& reply) override;
    void RefreshRankingListTimeout();
    static int GetFloorByScore(const std::string& score);
    static std::string GetPlayTimeTextByScore(const std::string& score);

private:
    void OnStart() override;

    Counters CountersOf(bool arcade) const override;
    void SendRanking(bool arcade, int min, int max, int include_top, int last_season, const ReplyCallback& reply,
                     const ErrorCallback& error) override;
    void SendTakeReward(const ReplyCallback& reply) override;
    void ShowClaim(const RankingBoardState& board) override;
    void AfterRewardPanel() override;
};
