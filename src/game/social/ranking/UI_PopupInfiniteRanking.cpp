#include "game/social/ranking/UI_PopupInfiniteRanking.h"

#include "base/Parse.h"
#include "base/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/InfiniteRequests.h"
#include "game/battle/modes/InfiniteData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/UI_TopBar.h"
#include "game/player/profile/JUser.h"
#include "game/shop/BuyType.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/social/ranking/RankingPopups.h"
#include "game/social/ranking/UI_ItemRanking.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/widgets/ReUseScrollRect.h"

COMPONENT(UI_PopupInfiniteRanking, Component, topRanker, topRankerCanvas, MyRank, MyRank_GetReward, ButtonClose,
          ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3, ToggleHardCore, ToggleArcade,
          ToggleRewardInfo, UserProfilePopupRes, ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjRankingListGroup,
          ObjGetRewardGroup, Hardcore_ReuseRect, Arcade_ReuseRect, TextDataGetRewardValue, ObjImageGold, ObjImageDia,
          ObjNewGetHardcore, ObjNewGetArcade, ObjToggleArcades, rankingRewardTexts, TextTransHardCore,
          TextTransArcade, TextTransRewardInfo, TextTransTitleGrade, TextTransTitleName, TextTransTitleLevel,
          TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo, TextTransGetReward, TextTransLeftGrade,
          TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade, TextTransLeftHardcore,
          TextTransRightHardcore)

namespace {

constexpr const char* BackKeyLayer = "ui_pop_infinite_rank";

InfiniteData& Infinite() {
    return *InfiniteData::Instance;
}

int BoardSize(bool arcade) {
    return arcade ? Infinite().MaxArcadeRankCount : Infinite().MaxRankCount;
}

int RankOn(bool arcade) {
    return arcade ? Infinite().BestArcadeRank : Infinite().BestRank;
}

} // namespace

void UI_PopupInfiniteRanking::OnStart() {
    InitTextTrans();
    InitButtonCallback();
    Arcade_ReuseRect->Owner = Hardcore_ReuseRect->Owner = RankingPopupKind::Infinite;
    if (ToggleArcade->IsOn()) OnBoardTab(true);
    if (ToggleHardCore->IsOn()) OnBoardTab(false);
}

void UI_PopupInfiniteRanking::InitTextTrans() {
    const std::pair<Ref<Text>, const char*> captions[] = {
        {TextTransHardCore, "랭킹"},          {TextTransLeftGrade, "랭킹"},
        {TextTransRightGrade, "랭킹"},        {TextTransArcade, "아케이드"},
        {TextTransRewardInfo, "보상 안내"},   {TextTransTitleGrade, "순위"},
        {TextTransTitleName, "닉네임"},       {TextTransTitleLevel, "레벨"},
        {TextTransTitleFloor, "기록"},        {TextTransTitleTime, "시간"},
        {TextTransTitleInfo, "자세히 보기"},  {TextTransGetReward, "받기"},
        {TextTransLeftArcade, "아케이드\n(골드)"}, {TextTransRightArcade, "아케이드\n(골드)"},
        {TextTransLeftHardcore, "보석"},      {TextTransRightHardcore, "보석"},
    };
    for (const auto& [label, text] : captions) label->SetText(OrvikTrans::Str(text));
}

void UI_PopupInfiniteRanking::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  Close();
                              }});
    ToggleHardCore->OnValueChanged.Add({this, [this](bool on) {
                                            if (!on) return;
                                            JSoundMgr::Instance()->PlayButtonClick();
                                            OnBoardTab(false);
                                        }});
    ToggleArcade->OnValueChanged.Add({this, [this](bool on) {
                                          if (on) OnBoardTab(true);
                                      }});
    ToggleRewardInfo->OnValueChanged.Add({this, [this](bool on) {
                                              if (!on) return;
                                              JSoundMgr::Instance()->PlayButtonClick();
                                              ObjRankingGroup->SetActive(false);
                                              ObjRewardGroup->SetActive(true);
                                          }});
    Hardcore_ReuseRect->ChangedScrollIndex.Add(
        {this, [this](bool up, int value) { OnScrollIndex(false, up, value); }});
    Arcade_ReuseRect->ChangedScrollIndex.Add({this, [this](bool up, int value) { OnScrollIndex(true, up, value); }});
    ButtonGetReward->OnClick.Add({this, [this] {
                                      Common::JNet::InfiniteTakeReward(
                                          IsArcadeMode, {this, [this](const Value& reply) { TakeRewardResult(reply); }},
                                          {});
                                  }});
}

void UI_PopupInfiniteRanking::OnShow() {
    JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void UI_PopupInfiniteRanking::OnHide() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}

void UI_PopupInfiniteRanking::Close() {
    Object().SetActive(false);
}

void UI_PopupInfiniteRanking::OnUpdate() {
    if (AnyRewardWaits()) return;
    Arcade.Tick(Time::Delta);
    Hardcore.Tick(Time::Delta);
}

ReUseScrollRect& UI_PopupInfiniteRanking::ListOf(bool arcade) const {
    return arcade ? *Arcade_ReuseRect : *Hardcore_ReuseRect;
}

void UI_PopupInfiniteRanking::Init(bool, bool refreshTab) {
    const InfiniteData& record = Infinite();
    Arcade.EnableGetRewardLast = record.BestRankLast >= 1 && record.CurSeason <= LastSeasonWithArcade;
    Hardcore.EnableGetRewardLast = record.BestRankHardcoreLast > 0;
    ObjNewGetArcade->SetActive(Arcade.EnableGetRewardLast);
    ObjNewGetHardcore->SetActive(Hardcore.EnableGetRewardLast);
    if (Arcade.EnableGetRewardLast)
        for (const Ref<SceneObject>& tab : ObjToggleArcades) tab->SetActive(true);
    if (refreshTab)
        for (const Ref<SceneObject>& tab : ObjToggleArcades) tab->SetActive(false);

    ObjGetRewardGroup->SetActive(AnyRewardWaits());
    ObjRankingListGroup->SetActive(!AnyRewardWaits());
    if (Arcade.EnableGetRewardLast) {
        Refresh(true);
    } else if (Hardcore.EnableGetRewardLast) {
        Refresh(false);
    } else {
        Refresh(false);
        if (IsGetAllReward) {
            IsGetAllReward = false;
            ObjRankingGroup->SetActive(true);
            ObjRewardGroup->SetActive(false);
            ChangeModePage();
        }
    }
    RefreshRewardInfo();
}

void UI_PopupInfiniteRanking::Refresh(bool arcade) {
    IsArcadeMode = arcade;
    if (arcade) return ToggleArcade->SetIsOn(true);
    ToggleHardCore->SetIsOnSilently(false);
    ToggleHardCore->SetIsOn(true);
}

void UI_PopupInfiniteRanking::OnBoardTab(bool arcade) {
    ObjRankingGroup->SetActive(true);
    ObjRewardGroup->SetActive(false);
    IsArcadeMode = arcade;
    AnyRewardWaits() ? ChangeModeGetRewardPage() : ChangeModePage();
}

void UI_PopupInfiniteRanking::ChangeModePage() {
    Hardcore_ReuseRect->Object().SetActive(!IsArcadeMode);
    Arcade_ReuseRect->Object().SetActive(IsArcadeMode);
    const bool arcade = IsArcadeMode;
    RankingPopups::ShowRanks(Board(arcade), [this] { CalcRequestListBound(); }, Requests(),
                             [this, arcade] { RefreshRankingListTimeout(arcade); }, Redraws(arcade));
}

void UI_PopupInfiniteRanking::ChangeModeGetRewardPage() {
    ButtonGetReward->Interactable = false;
    RankingPopups::ShowRewardPage(Board(IsArcadeMode), Requests(), Redraws(IsArcadeMode));
}

void UI_PopupInfiniteRanking::CalcRequestListBound() {
    Board(IsArcadeMode).CalcRequestListBound(RankOn(IsArcadeMode));
}

void UI_PopupInfiniteRanking::RefreshRankList(bool addRequest) {
    RankingPopups::RequestPages(Board(IsArcadeMode), addRequest, Requests());
}

void UI_PopupInfiniteRanking::RequestRankingList(int min, int max, int include_top, int last_season,
                                                 bool addRequest) {
    const bool arcade = IsArcadeMode;
    RankingPopups::SendPage(
        *this, Board(arcade), min, include_top, addRequest,
        [=](const ReplyCallback& reply, const ErrorCallback& error) {
            Common::JNet::InfiniteRanking(arcade, min, max, include_top, last_season, reply, error);
        },
        Redraws(arcade));
}

RankingPopups::PageRequest UI_PopupInfiniteRanking::Requests() {
    return [this](int min, int max, int top, int last, bool add) { RequestRankingList(min, max, top, last, add); };
}

// The rows go to the board that asked for them, even if the other is shown by now; only that board is redrawn.
RankingPopups::Redraw UI_PopupInfiniteRanking::Redraws(bool arcade) {
    return [this, arcade](bool addRequest, bool top) {
        if (arcade == IsArcadeMode) RecvRankingList(addRequest, top);
    };
}

void UI_PopupInfiniteRanking::RecvRankingList(bool addRequest, bool top) {
    RankingBoardState& board = Board(IsArcadeMode);
    const int size = BoardSize(IsArcadeMode);
    ListOf(IsArcadeMode)
        .MakeRankingList(size, board.Ranks, addRequest, &board.Top.RankerEquipList, AnyRewardWaits(), false);

    board.My.level = JUser::Instance->Level;
    board.My.nickname = JUser::Instance->Nickname;
    if (AnyRewardWaits()) MyRank_GetReward->SetRankingData(&board.My, Infinite().MaxRankCountLast, -1);
    else MyRank->SetRankingData(&board.My, size, -1);

    if (top)
        RankingPopups::DrawTopRankers(*this, topRanker, topRankerCanvas,
                                      {ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3}, board.Top, size,
                                      &UI_ItemRanking::SetRankingData,
                                      {this, [this](int i, RankingData data) { TopRankerUpdateValue(i, data); }});
    if (!AnyRewardWaits()) return;

    const int amount = GetRewardByGrade(IsArcadeMode);
    TextDataGetRewardValue->SetText(ToText(amount, "N0"));
    TextTransGetReward->SetText(OrvikTrans::Str(amount != 0 ? "받기" : "미참여"));
    TextDataGetRewardValue->Object().SetActive(amount != 0);
    ObjImageDia->SetActive(amount != 0 && !IsArcadeMode);
    ObjImageGold->SetActive(amount != 0 && IsArcadeMode);
    ButtonGetReward->Interactable = board.EnableGetRewardLast;
}

void UI_PopupInfiniteRanking::RefreshRankingListTimeout(bool arcade) {
    Board(arcade).Clear();
    ListOf(arcade).Refresh();
    CalcRequestListBound();
    RefreshRankList(false);
}

const RankingData* UI_PopupInfiniteRanking::GetData(int grade) const {
    return Shown().Ranks->Find(grade);
}

const RankingData* UI_PopupInfiniteRanking::GetTopRankerData(int grade) const {
    return Shown().Top.Find(grade);
}

int UI_PopupInfiniteRanking::GetRewardByGrade(bool arcade) {
    const int grade = Board(IsArcadeMode).My.grade;
    if (grade == 0) ButtonGetReward->Interactable = false;
    return RankingRewards::ForGrade(Tables::Get("rank_reward"), grade, Infinite().MaxRankCountLast,
                                    arcade ? "arcade_reward_value" : "hardcore_reward_value");
}

void UI_PopupInfiniteRanking::TakeRewardResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    const int gems = reply["added_cash"].IsNull() ? 0 : ParseInt(reply["added_cash"].AsText());
    const int gold = reply["added_gold"].IsNull() ? 0 : ParseInt(reply["added_gold"].AsText());
    UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    if (UI_LobbyMain::Instance && UI_LobbyMain::Instance->EventHandler) UI_LobbyMain::Instance->EventHandler->Refresh();

    RankingBoardState& board = Board(IsArcadeMode);
    (IsArcadeMode ? Infinite().BestRankLast : Infinite().BestRankHardcoreLast) = 0;
    board.EnableGetRewardLast = false;
    board.Clear();
    board.My.Init();
    if (!Ref<UI_PopupInfiniteRanking>(this)) return;
    (IsArcadeMode ? ObjNewGetArcade : ObjNewGetHardcore)->SetActive(false);
    ButtonGetReward->Interactable = false;
    ListOf(IsArcadeMode).Refresh();

    const Ref<UI_PopupRewardPanel> panel =
        JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("보상을 받았습니다."), true);
    if (gems > 0) panel->AddResult_RewardItem("cash", gems);
    if (gold > 0) panel->AddResult_RewardItem("gold", gold);
    panel->AddListenerOkButton({this, [this] { AfterRewardPanel(); }});
    panel->PlayRewardPanel();
}

void UI_PopupInfiniteRanking::AfterRewardPanel() {
    if (AnyRewardWaits()) return Init(false, true);
    if (IsArcadeMode)
        for (const Ref<SceneObject>& tab : ObjToggleArcades) tab->SetActive(false);
    else
        IsGetAllReward = true;
    ButtonClose->OnClick();
}

void UI_PopupInfiniteRanking::TopRankerUpdateValue(int idx, const RankingData& data) {
    const RankingBoardState& board = Shown();
    if (AnyRewardWaits() || idx < 0 || idx >= int(board.Top.RankerEquipList.size())) return;
    JSoundMgr::Instance()->PlayButtonClick();
    RankingPopups::OpenTopRanker(UserProfilePopupRes, ObjPopup, board.Top, idx, data);
}

void UI_PopupInfiniteRanking::RefreshRewardInfo() {
    RankingPopups::FillRewardInfo(rankingRewardTexts, "arcade_reward_value", "hardcore_reward_value");
}

void UI_PopupInfiniteRanking::OnScrollIndex(bool arcade, bool up, int value) {
    if (arcade != IsArcadeMode) return;
    if (!Board(arcade).PageFor(up, value, BoardSize(arcade))) return;
    RefreshRankList(true);
}

int UI_PopupInfiniteRanking::GetFloorByScore(const std::string& score) {
    return RankingReply::GetFloorByScore(RankingBoard::Infinite, ParseInt64(score));
}

std::string UI_PopupInfiniteRanking::GetPlayTimeTextByScore(const std::string& score) {
    return RankingReply::GetPlayTimeTextByScore(RankingBoard::Infinite, ParseInt64(score));
}
