// The ranking of the infinite dungeon's season, on two boards, hardcore and arcade, one shown at a time: pages of a
// hundred places around the player's own, the top three with their heroes, the player's row and the table of
// rewards. While last season's reward of a board waits, it opens on the page that pays it. Closing only hides it; the
// next opening reuses what it has loaded.
#pragma once

#include "game/framework/Singleton.h"
#include "game/social/ranking/UI_PopupRanking.h"

class UI_PopupInfiniteRanking : public Singleton<UI_PopupInfiniteRanking, UI_PopupRanking> {
public:
    static constexpr int LastSeasonWithArcade = 43;

    Ref<ReUseScrollRect> Arcade_ReuseRect;
    Ref<SceneObject> ObjImageGold, ObjImageDia, ObjNewGetArcade;
    std::vector<Ref<SceneObject>> ObjToggleArcades;

    bool IsArcadeMode = false; // the board shown
    RankingBoardState Arcade{RankingBoard::Infinite};

    UI_PopupInfiniteRanking();

    void Init(bool arcade, bool refreshTab) override;
    void TopRankerUpdateValue(int idx, const RankingData& data) override;

    void Refresh(bool arcade);
    void TakeRewardResult(const Value& reply) override;
    void RefreshRankingListTimeout(bool arcade);
    static int GetFloorByScore(const std::string& score);
    static std::string GetPlayTimeTextByScore(const std::string& score);

private:
    bool IsArcade() const override { return IsArcadeMode; }
    ReUseScrollRect& ListOf(bool arcade) const override;
    void SelectBoard(bool arcade) override { IsArcadeMode = arcade; }
    void ShowList(bool arcade) override;
    void AfterRewardPanel() override;
    Counters CountersOf(bool arcade) const override;
    void SendRanking(bool arcade, int min, int max, int include_top, int last_season, const ReplyCallback& reply,
                     const ErrorCallback& error) override;
    void SendTakeReward(const ReplyCallback& reply) override;
    void ShowClaim(const RankingBoardState& board) override;
};
