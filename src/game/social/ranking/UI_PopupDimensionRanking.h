// The ranking of the dimension mode's season: one board, shown as the infinite dungeon's are, with the points of each
// run. While last season's reward waits, it opens on the page that pays it in soul stones.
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

class UI_PopupDimensionRanking : public Singleton<UI_PopupDimensionRanking> {
public:
    std::vector<Ref<UI_ItemRanking>> topRanker;
    std::vector<Ref<Canvas>> topRankerCanvas;
    Ref<UI_ItemRanking> MyRank, MyRank_GetReward;
    Ref<Button> ButtonClose, ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3;
    // Both ranking tabs lead to the one board.
    Ref<Toggle> ToggleHardCore, ToggleArcade, ToggleRewardInfo;
    Ref<UI_UserProfile> UserProfilePopupRes;
    Ref<SceneObject> ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjRankingListGroup, ObjGetRewardGroup;
    Ref<SceneObject> ObjNewGetHardcore;
    Ref<ReUseScrollRect> Hardcore_ReuseRect;
    Ref<Text> TextDataGetRewardValue;
    // The currencies of the claim page: entry 0 gold, entry 6 soul stones.
    std::vector<Ref<SceneObject>> ObjRewardImages;
    std::vector<Ref<RankingRewardText>> rankingRewardTexts;
    Ref<Text> TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade, TextTransTitleName;
    Ref<Text> TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo, TextTransGetReward;
    Ref<Text> TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade;
    Ref<Text> TextTransLeftHardcore, TextTransRightHardcore;

    RankingBoardState Hardcore{RankingBoard::Dimension};
    bool IsGetAllReward = false;
    bool IsGetRewardBossPoint = false; // from the first season on, the claim page shows the amount

    void Init(bool arcade, bool refreshTab);
    void TopRankerUpdateValue(int idx, const RankingData& data);

    void Refresh(bool arcade = false);
    void ChangeModePage();
    void ChangeModeGetRewardPage();
    void CalcRequestListBound();
    void RefreshRankList(bool addRequest);
    void RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest);
    void RecvRankingList(bool addRequest, bool top);
    const RankingData* GetData(int grade) const;
    const RankingData* GetTopRankerData(int grade) const;
    int GetRewardByGrade(bool arcade = false);
    void TakeRewardResult(const Value& reply);
    void RefreshRankingListTimeout();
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
    RankingPopups::PageRequest Requests();
    RankingPopups::Redraw Redraws();
    void OnBoardTab(bool withSound);
    void OnScrollIndex(bool up, int value);
    void AfterRewardPanel();
    void Close();
};
