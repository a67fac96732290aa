// The ranking of the infinite dungeon's season, on two boards, hardcore and arcade, one shown at a time: pages of a
// hundred places around the player's own, the top three with their heroes, the player's row and the table of
// rewards. While last season's reward of a board waits, it opens on the page that pays it. Closing only hides it; the
// next opening reuses what it has loaded.
#pragma once

#include "game/framework/Singleton.h"
#include "game/social/ranking/RankingBoardState.h"
#include "game/social/ranking/RankingPopups.h"
#include "game/social/ranking/RankingRewardText.h"

class Button;
class Canvas;
class ReUseScrollRect;
class Text;
class Toggle;
class UI_ItemRanking;
class UI_UserProfile;

class UI_PopupInfiniteRanking : public Singleton<UI_PopupInfiniteRanking> {
public:
    static constexpr int LastSeasonWithArcade = 43;

    std::vector<Ref<UI_ItemRanking>> topRanker;
    std::vector<Ref<Canvas>> topRankerCanvas;
    Ref<UI_ItemRanking> MyRank, MyRank_GetReward;
    Ref<Button> ButtonClose, ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3;
    Ref<Toggle> ToggleHardCore, ToggleArcade, ToggleRewardInfo;
    Ref<UI_UserProfile> UserProfilePopupRes;
    Ref<SceneObject> ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjRankingListGroup, ObjGetRewardGroup;
    Ref<ReUseScrollRect> Hardcore_ReuseRect, Arcade_ReuseRect;
    Ref<Text> TextDataGetRewardValue;
    Ref<SceneObject> ObjImageGold, ObjImageDia, ObjNewGetHardcore, ObjNewGetArcade;
    std::vector<Ref<SceneObject>> ObjToggleArcades;
    std::vector<Ref<RankingRewardText>> rankingRewardTexts;
    Ref<Text> TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade, TextTransTitleName;
    Ref<Text> TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo, TextTransGetReward;
    Ref<Text> TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade;
    Ref<Text> TextTransLeftHardcore, TextTransRightHardcore;

    bool IsArcadeMode = false; // the board shown
    RankingBoardState Arcade{RankingBoard::Infinite}, Hardcore{RankingBoard::Infinite};
    bool IsGetAllReward = false; // the last reward was paid and that closed the popup

    void Init(bool arcade, bool refreshTab);
    // Opens the profile of top ranker idx of the board shown; the rows of the first three come here too.
    void TopRankerUpdateValue(int idx, const RankingData& data);

    void Refresh(bool arcade);
    void ChangeModePage();
    void ChangeModeGetRewardPage();
    void CalcRequestListBound();
    void RefreshRankList(bool addRequest);
    void RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest);
    void RecvRankingList(bool addRequest, bool top);
    const RankingData* GetData(int grade) const;
    const RankingData* GetTopRankerData(int grade) const;
    int GetRewardByGrade(bool arcade);
    void TakeRewardResult(const Value& reply);
    void RefreshRankingListTimeout(bool arcade);
    void RefreshRewardInfo();
    static int GetFloorByScore(const std::string& score);
    static std::string GetPlayTimeTextByScore(const std::string& score);

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void InitTextTrans();
    void InitButtonCallback();
    void OnBoardTab(bool arcade);
    RankingPopups::PageRequest Requests();
    RankingPopups::Redraw Redraws(bool arcade);
    void OnScrollIndex(bool arcade, bool up, int value);
    void AfterRewardPanel();
    void Close();

    RankingBoardState& Board(bool arcade) { return arcade ? Arcade : Hardcore; }
    const RankingBoardState& Shown() const { return IsArcadeMode ? Arcade : Hardcore; }
    ReUseScrollRect& ListOf(bool arcade) const;
    bool AnyRewardWaits() const { return Arcade.EnableGetRewardLast || Hardcore.EnableGetRewardLast; }
};
