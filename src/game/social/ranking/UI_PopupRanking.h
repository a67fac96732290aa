// What the three ranking popups share: their template's widgets, the tabs, the paging of the shown board through
// RankingBoardState, the redraw of its list, top three and own row, the table of rewards, and the claim page's frame.
// Each popup says how it asks for a page and for its reward, which counters size and place its boards, and what its
// claim page shows.
#pragma once

#include "game/backend/requests/Request.h"
#include "game/social/ranking/RankingBoardState.h"
#include "game/social/ranking/RankingPopups.h"
#include "game/social/ranking/RankingRewardText.h"

class Button;
class Canvas;
class ReUseScrollRect;
class Text;
class Toggle;
class UI_ItemRanking;
class UI_PopupRewardPanel;
class UI_UserProfile;

// What sets one popup apart that is only a value.
struct RankingPopupLook {
    RankingPopupKind Kind;
    RankingBoard Board;
    const char* BackKeyLayer;
    const char* ScoreCaption;    // over the list's record column
    const char* ClaimCaption;    // on the claim page
    const char* CurrencyCaption; // over the reward table's second column
    const char* ArcadeColumn;    // of "rank_reward", for the arcade board and the table's first column
    const char* HardcoreColumn;  // for the other board, or the one, and the table's second column
    bool TabsClick;              // the ranking and reward tabs play the click sound
    bool WorldRows;              // rows are laid out as the world boss's, and only the top three are dressed
    RankingPopups::RowFill Fill; // how a row shows a record
};

class UI_PopupRanking : public Component {
public:
    std::vector<Ref<UI_ItemRanking>> topRanker; // ranks 1 to 3
    std::vector<Ref<Canvas>> topRankerCanvas;
    Ref<UI_ItemRanking> MyRank, MyRank_GetReward;
    Ref<Button> ButtonClose, ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3;
    Ref<Toggle> ToggleHardCore, ToggleArcade, ToggleRewardInfo;
    Ref<UI_UserProfile> UserProfilePopupRes;
    Ref<SceneObject> ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjRankingListGroup, ObjGetRewardGroup;
    Ref<SceneObject> ObjNewGetHardcore;
    Ref<ReUseScrollRect> Hardcore_ReuseRect;
    Ref<Text> TextDataGetRewardValue;
    std::vector<Ref<RankingRewardText>> rankingRewardTexts; // one a row of "rank_reward"
    Ref<Text> TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade, TextTransTitleName;
    Ref<Text> TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo, TextTransGetReward;
    Ref<Text> TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade;
    Ref<Text> TextTransLeftHardcore, TextTransRightHardcore;

    RankingBoardState Hardcore;
    bool IsGetAllReward = false; // the last reward was paid and that closed the popup

    virtual void Init(bool arcade, bool refreshTab) = 0;
    // Opens the profile of top ranker idx of the board shown; the rows of the first three come here too.
    virtual void TopRankerUpdateValue(int idx, const RankingData& data) = 0;

    void ChangeModePage();
    void ChangeModeGetRewardPage();
    void CalcRequestListBound();
    void RefreshRankList(bool addRequest);
    void RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest);
    void RecvRankingList(bool addRequest, bool top);
    const RankingData* GetData(int grade) const;
    const RankingData* GetTopRankerData(int grade) const;
    int GetRewardByGrade(bool arcade = false);
    void RefreshRewardInfo();

protected:
    explicit UI_PopupRanking(RankingPopupKind kind);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitTextTrans();
    void InitButtonCallback();
    // Shows the ranking part in front of the reward table, on that board.
    void OnBoardTab(bool arcade);
    // The claim page or the list page, whichever is due.
    void ShowPages(bool rewardWaits);
    // After the last reward was paid the next opening starts on the list page afresh.
    void ReturnToList();
    // Forgets the board, then asks for its first pages again.
    void ReloadBoard(bool arcade);
    // The board's reward was paid: it is emptied, with the player's row. False when the popup is gone by now.
    bool ForgetClaimedBoard(bool arcade, const Ref<SceneObject>& newMark);
    // The notice of what was paid, the items of which an amount came; its OK runs AfterRewardPanel.
    void ShowPaid(std::initializer_list<std::pair<const char*, int>> items);
    static int AddedAmount(const Value& reply, const char* key);

    // The board shown, and the two boards; a popup with one board has only Hardcore.
    virtual bool IsArcade() const { return false; }
    RankingBoardState& Board(bool arcade) { return arcade && arcadeBoard ? *arcadeBoard : Hardcore; }
    const RankingBoardState& Board(bool arcade) const { return arcade && arcadeBoard ? *arcadeBoard : Hardcore; }
    const RankingBoardState& Shown() const { return Board(IsArcade()); }
    // Whether last season's reward of either board waits.
    bool RewardWaits() const {
        return Hardcore.EnableGetRewardLast || (arcadeBoard && arcadeBoard->EnableGetRewardLast);
    }

    // The popup's own parts.
    virtual ReUseScrollRect& ListOf(bool arcade) const;
    virtual void SelectBoard(bool) {}
    virtual void ShowList(bool arcade);
    // The player's place on a board and the board's size, this season's and last season's.
    struct Counters {
        int Rank = 0, Size = 0, LastSize = 0;
    };
    virtual Counters CountersOf(bool arcade) const = 0;
    virtual void SendRanking(bool arcade, int min, int max, int include_top, int last_season,
                             const ReplyCallback& reply, const ErrorCallback& error) = 0;
    virtual void SendTakeReward(const ReplyCallback& reply) = 0;
    virtual void TakeRewardResult(const Value& reply) = 0;
    // The claim page's amount, currency and button, once the board is drawn.
    virtual void ShowClaim(const RankingBoardState& board) = 0;
    virtual void AfterRewardPanel() {}

    const RankingPopupLook& look;
    RankingBoardState* arcadeBoard = nullptr;

private:
    // The top rankers that a first request asks for besides.
    static constexpr int TopCount = 3;

    void RedrawBoard(bool arcade, bool addRequest, bool top);
    void OnScrollIndex(bool arcade, bool up, int value);
    void Close();
};
