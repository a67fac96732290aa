// The ranking of the world boss's season: pages of a hundred places around the player's own, the top three with their
// heroes, the player's row and the table of rewards. While last season's reward waits, it opens on the page that
// pays it. The world-boss page makes it once under the UI root and then shows it again, calling Init each time.
#pragma once

#include "game/framework/Singleton.h"
#include "game/social/ranking/RankingBoardState.h"
#include "game/social/ranking/RankingPopups.h"
#include "game/social/ranking/RankingRewardText.h"

class Button;
class Canvas;
class JPopup;
class ReUseScrollRect;
class Text;
class Toggle;
class UI_ItemRanking;
class UI_UserProfile;

class UI_PopupWorldBossRanking : public Singleton<UI_PopupWorldBossRanking> {
public:
    std::vector<Ref<UI_ItemRanking>> topRanker; // ranks 1 to 3
    std::vector<Ref<Canvas>> topRankerCanvas;
    Ref<UI_ItemRanking> MyRank, MyRank_GetReward;
    Ref<Button> ButtonClose, ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3;
    // The two ranking tabs do the same.
    Ref<Toggle> ToggleHardCore, ToggleArcade, ToggleRewardInfo;
    Ref<UI_UserProfile> UserProfilePopupRes;
    Ref<SceneObject> ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjGetRewardGroup, ObjRankingListGroup;
    Ref<SceneObject> ObjNewGetHardcore;
    std::vector<Ref<SceneObject>> ObjRewardImages; // entry 5 is the boss coin
    std::vector<Ref<SceneObject>> ObjToggleArcades;
    Ref<ReUseScrollRect> Hardcore_ReuseRect;
    Ref<Text> TextDataGetRewardValue;
    Ref<Text> TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade, TextTransTitleName;
    Ref<Text> TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo, TextTransGetReward;
    Ref<Text> TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade;
    Ref<Text> TextTransLeftHardcore, TextTransRightHardcore;
    std::vector<Ref<RankingRewardText>> rankingRewardTexts; // one a row of "rank_reward"

    RankingBoardState Hardcore{RankingBoard::WorldBoss};
    bool EnableGetRewardLastArcade = false; // never set
    bool IsGetAllReward = false;            // the reward was paid and that closed the popup
    bool IsGetRewardBossPoint = false;      // the season pays boss coins

    void Init(bool arcade, bool refreshTab);
    void Refresh(bool arcade);
    void ChangeModePage();
    void ChangeModeGetRewardPage();
    void RefreshRewardInfo();
    // Opens the profile of top ranker idx; the rows of ranks 1 to 3 come here too.
    void TopRankerUpdateValue(int idx, const RankingData& data);
    void CalcRequestListBound();
    void RefreshRankList(bool addRequest);
    void RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest);
    void RecvRankingList(bool addRequest, bool top);
    void RefreshRankingListTimeout();
    const RankingData* GetTopRankerData(int grade) const;
    const RankingData* GetData(int grade) const;
    int GetRewardByGrade(bool arcade);
    void TakeRewardResult(const Value& reply);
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
    void OnRankingTab(bool on);
    void OnRewardInfoTab(bool on);
    void OnScrollIndex(bool up, int value);
    void Close();
};
