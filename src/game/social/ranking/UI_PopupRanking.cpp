/*
 * Carries what the ranking popups share: tabs, paged loading, the player's own row, the top three
 * and the claim of last season's reward. A tab event selects a board, and RewardWaits then decides
 * between the claim page and the list. Missing rows are requested, stored in the RankingBoardState
 * that asked and drawn through RedrawBoard and RecvRankingList. The subclass supplies counters,
 * requests and the claim page; its entry in Looks supplies captions, reward columns and the row
 * fill. Much of the code finds its board through IsArcade, so SelectBoard has to run before
 * anything that loads or draws.
 */
#include "game/social/ranking/UI_PopupRanking.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/profile/JUser.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/social/ranking/ReUseScrollRect.h"
#include "game/social/ranking/UI_ItemRanking.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"

#include <stdexcept>

COMPONENT(UI_PopupRanking, Component, topRanker, topRankerCanvas, MyRank, MyRank_GetReward, ButtonClose,
          ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3, ToggleHardCore, ToggleArcade,
          ToggleRewardInfo, UserProfilePopupRes, ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjRankingListGroup,
          ObjGetRewardGroup, ObjNewGetHardcore, Hardcore_ReuseRect, TextDataGetRewardValue, rankingRewardTexts,
          TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade, TextTransTitleName,
          TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo, TextTransGetReward,
          TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade, TextTransLeftHardcore,
          TextTransRightHardcore)

namespace {

// One entry for each popup kind. The two reward columns are the arcade's and the hardcore's; the
// dimension and world-boss entries name one column twice, so that GetRewardByGrade reads the same
// reward whatever its argument. The last member is the UI_ItemRanking method that fills a row.
const RankingPopupLook Looks[] = {
    {RankingPopupKind::Infinite, RankingBoard::Infinite, "ui_pop_infinite_rank", "기록", "받기", "보석",
     "arcade_reward_value", "hardcore_reward_value", true, false, &UI_ItemRanking::SetRankingData},
    {RankingPopupKind::Dimension, RankingBoard::Dimension, "ui_pop_dimension_rank", "점수", "확인", "영혼석",
     "arcade_reward_value", "arcade_reward_value", true, true, &UI_ItemRanking::SetRankingDataDimension},
    // The world boss's popup holds the infinite dungeon's back-key layer, and its tabs make no sound.
    {RankingPopupKind::WorldBoss, RankingBoard::WorldBoss, "ui_pop_infinite_rank", "점수", "확인", "보스전 코인",
     "worldboss_reward_value", "worldboss_reward_value", false, true, &UI_ItemRanking::SetRankingDataForWorldBoss},
};

const RankingPopupLook& LookOf(RankingPopupKind kind) {
    for (const RankingPopupLook& look : Looks)
        if (look.Kind == kind) return look;
    throw std::out_of_range("no ranking popup of that kind");
}

} // namespace

UI_PopupRanking::UI_PopupRanking(RankingPopupKind kind) : Hardcore(LookOf(kind).Board), look(LookOf(kind)) {}

void UI_PopupRanking::OnStart() {
    InitTextTrans();
    InitButtonCallback();
    Hardcore_ReuseRect->Owner = look.Kind;
    if (arcadeBoard) ListOf(true).Owner = look.Kind;
    // A toggle that was on before the handlers were added has raised no event here, so its page is
    // opened by hand. If both are on, hardcore goes last and stays selected.
    if (ToggleArcade->IsOn()) OnBoardTab(true);
    if (ToggleHardCore->IsOn()) OnBoardTab(false);
    if (look.WorldRows) Hardcore_ReuseRect->IsWorld = true;
}

void UI_PopupRanking::InitTextTrans() {
    Ui::SetCaptions({
        {TextTransHardCore, "랭킹"},
        {TextTransLeftGrade, "랭킹"},
        {TextTransRightGrade, "랭킹"},
        {TextTransArcade, "아케이드"},
        {TextTransRewardInfo, "보상 안내"},
        {TextTransTitleGrade, "순위"},
        {TextTransTitleName, "닉네임"},
        {TextTransTitleLevel, "레벨"},
        {TextTransTitleFloor, look.ScoreCaption},
        {TextTransTitleTime, "시간"},
        {TextTransTitleInfo, "자세히 보기"},
        {TextTransGetReward, look.ClaimCaption},
        {TextTransLeftArcade, "아케이드\n(골드)"},
        {TextTransRightArcade, "아케이드\n(골드)"},
        {TextTransLeftHardcore, look.CurrencyCaption},
        {TextTransRightHardcore, look.CurrencyCaption},
    });
}

void UI_PopupRanking::InitButtonCallback() {
    const auto tabClick = [this] {
        if (look.TabsClick) JSoundMgr::Instance()->PlayButtonClick();
    };
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  Close();
                              }});
    ToggleHardCore->OnValueChanged.Add({this, [this, tabClick](bool on) {
                                            // The tab being left reports a change too; only the
                                            // one turned on may switch the page.
                                            if (!on) return;
                                            tabClick();
                                            OnBoardTab(false);
                                        }});
    ToggleArcade->OnValueChanged.Add({this, [this](bool on) {
                                          if (on) OnBoardTab(true);
                                      }});
    ToggleRewardInfo->OnValueChanged.Add({this, [this, tabClick](bool on) {
                                              if (!on) return;
                                              tabClick();
                                              ObjRankingGroup->SetActive(false);
                                              ObjRewardGroup->SetActive(true);
                                          }});
    for (const bool arcade : {false, true}) {
        // This class's ListOf ignores its argument, so without the skip a one-board popup would
        // listen to its only list twice.
        if (arcade && !arcadeBoard) continue;
        ListOf(arcade).ChangedScrollIndex.Add(
            {this, [this, arcade](bool up, int value) { OnScrollIndex(arcade, up, value); }});
    }
    ButtonGetReward->OnClick.Add(
        {this, [this] { SendTakeReward({this, [this](const Value& reply) { TakeRewardResult(reply); }}); }});
}

void UI_PopupRanking::OnCreate() {
    UI_BackKey::Attach(*this, look.BackKeyLayer, ButtonClose);
}

// Hides the popup but keeps its boards, so that ChangeModePage can redraw them at the next opening
// without a request.
void UI_PopupRanking::Close() {
    Object().SetActive(false);
}

void UI_PopupRanking::OnUpdate() {
    if (RewardWaits()) return;
    if (arcadeBoard) arcadeBoard->Tick(Time::Delta);
    Hardcore.Tick(Time::Delta);
}

ReUseScrollRect& UI_PopupRanking::ListOf(bool) const {
    return *Hardcore_ReuseRect;
}

void UI_PopupRanking::ShowList(bool) {
    Hardcore_ReuseRect->Object().SetActive(true);
}

void UI_PopupRanking::OnBoardTab(bool arcade) {
    ObjRankingGroup->SetActive(true);
    ObjRewardGroup->SetActive(false);
    // Must come before the next line, since both pages look up their board through IsArcade.
    SelectBoard(arcade);
    RewardWaits() ? ChangeModeGetRewardPage() : ChangeModePage();
}

void UI_PopupRanking::ShowPages(bool rewardWaits) {
    ObjGetRewardGroup->SetActive(rewardWaits);
    ObjRankingListGroup->SetActive(!rewardWaits);
}

void UI_PopupRanking::ReturnToList() {
    if (!IsGetAllReward) return;
    IsGetAllReward = false;
    ObjRankingGroup->SetActive(true);
    ObjRewardGroup->SetActive(false);
    ChangeModePage();
}

void UI_PopupRanking::ChangeModePage() {
    const bool arcade = IsArcade();
    ShowList(arcade);
    const RankingBoardState& board = Board(arcade);
    // Three cases: a board without rows is requested, a timed-out one is emptied and requested
    // anew, and any other is redrawn from memory, top three included.
    if (board.Ranks->Empty()) {
        CalcRequestListBound();
        RefreshRankList(false);
    } else if (board.RefreshTimeout) {
        ReloadBoard(arcade);
    } else {
        RedrawBoard(arcade, false, true);
    }
}

void UI_PopupRanking::ChangeModeGetRewardPage() {
    // Stays off until the rows are in: RecvRankingList ends in ShowClaim, which decides on the
    // button.
    ButtonGetReward->Interactable = false;
    const RankingBoardState& board = Board(IsArcade());
    // Rows already held are drawn at once. Otherwise last season's are requested with last_season
    // 1 and the range 0 to 2, unless a first load is under way, whose reply will draw the page.
    if (!board.Top.Empty())
        RedrawBoard(IsArcade(), false, true);
    else if (!board.FirstLoadPending)
        RequestRankingList(0, 2, TopCount, 1, false);
}

void UI_PopupRanking::CalcRequestListBound() {
    Board(IsArcade()).CalcRequestListBound(CountersOf(IsArcade()).Rank);
}

void UI_PopupRanking::RefreshRankList(bool addRequest) {
    const RankingBoardState& board = Board(IsArcade());
    const RankingBounds& bounds = board.Bounds;
    // FirstLoadPending keeps a tab switch before the reply from sending the first load twice. This
    // load brings the top rankers along; further pages leave them out with include_top 0.
    if (board.Ranks->Empty() && !board.FirstLoadPending)
        RequestRankingList(bounds.CurMinIndex, bounds.CurMaxIndex, TopCount, 0, false);
    if (addRequest) RequestRankingList(bounds.CurMinIndex, bounds.CurMaxIndex, 0, 0, true);
}

void UI_PopupRanking::ReloadBoard(bool arcade) {
    // Emptied first, because RefreshRankList(false) sends nothing while the board has rows. The
    // bounds and the request follow IsArcade, so `arcade` has to name the selected board.
    Board(arcade).Clear();
    ListOf(arcade).Refresh();
    CalcRequestListBound();
    RefreshRankList(false);
}

// The reply is applied to the board that asked, and redrawn while the popup lives. A page that fails puts the bounds
// back, so that the next scroll asks for it again.
void UI_PopupRanking::RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest) {
    const bool arcade = IsArcade();
    RankingBoardState* const board = &Board(arcade);
    // A copy, so that a failure puts back the bounds from before this page, whatever the board
    // holds by then.
    const RankingBounds before = board->BoundsBeforePage;
    const Ref<UI_PopupRanking> alive(this);
    if (!addRequest) board->FirstLoadPending = true;
    SendRanking(arcade, min, max, include_top, last_season,
                {this,
                 [this, alive, board, arcade, min, include_top, addRequest](const Value& reply) {
                     if (!addRequest) board->FirstLoadPending = false;
                     board->ApplyReply(reply, min, addRequest);
                     if (alive) RedrawBoard(arcade, addRequest, include_top > 0);
                 }},
                {this, [board, before, addRequest] {
                     if (addRequest)
                         board->Bounds = before;
                     else
                         board->FirstLoadPending = false;
                 }});
}

// The rows go to the board that asked for them, even if the other is shown by now; only that board is redrawn.
void UI_PopupRanking::RedrawBoard(bool arcade, bool addRequest, bool top) {
    // A board skipped here loses nothing: its rows are stored, and ChangeModePage draws them when
    // its tab is opened.
    if (arcade == IsArcade()) RecvRankingList(addRequest, top);
}

void UI_PopupRanking::RecvRankingList(bool addRequest, bool top) {
    const bool arcade = IsArcade();
    RankingBoardState& board = Board(arcade);
    const Counters counters = CountersOf(arcade);
    const int size = counters.Size;
    const bool rewardWaits = RewardWaits();
    ListOf(arcade).MakeRankingList(size, board.Ranks, addRequest, look.WorldRows ? nullptr : &board.Top.RankerEquipList,
                                   rewardWaits, look.WorldRows);

    board.My.level = JUser::Instance->Level;
    board.My.nickname = JUser::Instance->Nickname;
    // The claim page has an own row of its own, measured against last season's count: place 5 is
    // set against LastSize there, but against Size on the list. The index -1 leaves the row's
    // profile button alone.
    UI_ItemRanking& own = rewardWaits ? *MyRank_GetReward : *MyRank;
    (own.*look.Fill)(&board.My, rewardWaits ? counters.LastSize : size, -1, nullptr, {});

    if (top)
        RankingPopups::DrawTopRankers(*this, topRanker, topRankerCanvas,
                                      {ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3}, board.Top, size, look.Fill,
                                      {this, [this](int i, RankingData data) { TopRankerUpdateValue(i, data); }});
    if (rewardWaits) ShowClaim(board);
}

const RankingData* UI_PopupRanking::GetData(int grade) const {
    return Shown().Ranks->Find(grade);
}

const RankingData* UI_PopupRanking::GetTopRankerData(int grade) const {
    return Shown().Top.Find(grade);
}

// Looks up the reward for the player's grade on the selected board, given last season's number of
// places; `arcade` picks the column, not the board. Grade 0 also turns the claim button off, so a
// caller that sets the button itself has to do so afterwards.
int UI_PopupRanking::GetRewardByGrade(bool arcade) {
    const int grade = Board(IsArcade()).My.grade;
    if (grade == 0) ButtonGetReward->Interactable = false;
    return RankingRewards::ForGrade(Tables::Get("rank_reward"), grade, CountersOf(IsArcade()).LastSize,
                                    arcade ? look.ArcadeColumn : look.HardcoreColumn);
}

void UI_PopupRanking::RefreshRewardInfo() {
    RankingPopups::FillRewardInfo(rankingRewardTexts, look.ArcadeColumn, look.HardcoreColumn);
}

void UI_PopupRanking::OnScrollIndex(bool arcade, bool up, int value) {
    // Both lists report here. A report from the one not selected is dropped, since the request
    // below would go to the selected board.
    if (arcade != IsArcade()) return;
    if (!Board(arcade).PageFor(up, value, CountersOf(arcade).Size)) return;
    RefreshRankList(true);
}

bool UI_PopupRanking::ForgetClaimedBoard(bool arcade, const Ref<SceneObject>& newMark) {
    RankingBoardState& board = Board(arcade);
    board.EnableGetRewardLast = false;
    board.Clear();
    board.My.Init();
    // The board is forgotten even if the popup is gone, but widgets may be touched only past this
    // test. False tells the caller to leave out the reward panel.
    if (!Ref<UI_PopupRanking>(this)) return false;
    newMark->SetActive(false);
    ButtonGetReward->Interactable = false;
    ListOf(arcade).Refresh();
    return true;
}

void UI_PopupRanking::ShowPaid(std::initializer_list<std::pair<const char*, int>> items) {
    const Ref<UI_PopupRewardPanel> panel =
        JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("보상을 받았습니다."), true);
    // Amounts of 0 are left out: "cash" 50 with "gold" 0 gives a panel with one item.
    for (const auto& [key, amount] : items)
        if (amount > 0) panel->AddResult_RewardItem(key, amount);
    panel->AddListenerOkButton({this, [this] { AfterRewardPanel(); }});
    panel->PlayRewardPanel();
}

// A currency that is null in the reply counts as 0, which ShowPaid then skips; otherwise the
// number is parsed from the value's text.
int UI_PopupRanking::AddedAmount(const Value& reply, const char* key) {
    return reply[key].IsNull() ? 0 : ParseInt(reply[key].AsText());
}
