#include "game/social/ranking/UI_PopupWorldBossRanking.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/BossRequests.h"
#include "game/battle/modes/BossBattleData.h"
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

COMPONENT(UI_PopupWorldBossRanking, Component, topRanker, topRankerCanvas, MyRank, MyRank_GetReward, ButtonClose,
          ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3, ToggleHardCore, ToggleArcade,
          ToggleRewardInfo, UserProfilePopupRes, ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjGetRewardGroup,
          ObjRankingListGroup, ObjNewGetHardcore, ObjRewardImages, OPTIONAL(ObjToggleArcades), Hardcore_ReuseRect,
          TextDataGetRewardValue, TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade,
          TextTransTitleName, TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo,
          TextTransGetReward, TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade,
          TextTransLeftHardcore, TextTransRightHardcore, rankingRewardTexts)

namespace {

constexpr const char* BackKeyLayer = "ui_pop_infinite_rank";
constexpr int FirstSeasonWithCoins = 9; // from this season on the reward is paid in boss coins
constexpr int DoubledSeason = 9;        // that first season pays double
constexpr int BossCoinImage = 5;

BossBattleData& Bosses() {
    return *BossBattleData::Instance;
}

} // namespace

void UI_PopupWorldBossRanking::OnStart() {
    InitTextTrans();
    InitButtonCallback();
    if (ToggleArcade->IsOn()) OnRankingTab(true);
    if (ToggleHardCore->IsOn()) OnRankingTab(true);
    Hardcore_ReuseRect->IsWorld = true;
    Hardcore_ReuseRect->Owner = RankingPopupKind::WorldBoss;
}

void UI_PopupWorldBossRanking::InitTextTrans() {
    const std::pair<Ref<Text>, const char*> captions[] = {
        {TextTransHardCore, "랭킹"},           {TextTransArcade, "아케이드"},
        {TextTransRewardInfo, "보상 안내"},    {TextTransTitleGrade, "순위"},
        {TextTransTitleName, "닉네임"},        {TextTransTitleLevel, "레벨"},
        {TextTransTitleFloor, "점수"},         {TextTransTitleTime, "시간"},
        {TextTransTitleInfo, "자세히 보기"},   {TextTransGetReward, "확인"},
        {TextTransLeftGrade, "랭킹"},          {TextTransRightGrade, "랭킹"},
        {TextTransLeftArcade, "아케이드\n(골드)"}, {TextTransRightArcade, "아케이드\n(골드)"},
        {TextTransLeftHardcore, "보스전 코인"}, {TextTransRightHardcore, "보스전 코인"},
    };
    for (const auto& [label, text] : captions) label->SetText(OrvikTrans::Str(text));
}

void UI_PopupWorldBossRanking::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  Close();
                              }});
    ToggleHardCore->OnValueChanged.Add({this, [this](bool on) { OnRankingTab(on); }});
    ToggleArcade->OnValueChanged.Add({this, [this](bool on) { OnRankingTab(on); }});
    ToggleRewardInfo->OnValueChanged.Add({this, [this](bool on) { OnRewardInfoTab(on); }});
    Hardcore_ReuseRect->ChangedScrollIndex.Add({this, [this](bool up, int value) { OnScrollIndex(up, value); }});
    ButtonGetReward->OnClick.Add({this, [this] {
                                      Common::JNet::WorldBossTakeReward(
                                          {this, [this](const Value& reply) { TakeRewardResult(reply); }}, {});
                                  }});
}

void UI_PopupWorldBossRanking::OnShow() {
    JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void UI_PopupWorldBossRanking::OnHide() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}

void UI_PopupWorldBossRanking::Close() {
    Object().SetActive(false);
}

void UI_PopupWorldBossRanking::OnUpdate() {
    if (!Hardcore.EnableGetRewardLast) Hardcore.Tick(Time::Delta);
}

void UI_PopupWorldBossRanking::Init(bool, bool) {
    const bool rewardWaits = Bosses().WorldRankLast > 0;
    Hardcore.EnableGetRewardLast = rewardWaits;
    IsGetRewardBossPoint = Bosses().CurSeason >= FirstSeasonWithCoins;
    ObjNewGetHardcore->SetActive(rewardWaits);
    ObjGetRewardGroup->SetActive(rewardWaits);
    ObjRankingListGroup->SetActive(!rewardWaits);
    Refresh(false);
    if (!rewardWaits && IsGetAllReward) {
        IsGetAllReward = false;
        ObjRankingGroup->SetActive(true);
        ObjRewardGroup->SetActive(false);
        ChangeModePage();
    }
    RefreshRewardInfo();
}

void UI_PopupWorldBossRanking::Refresh(bool) {
    ToggleHardCore->SetIsOn(true);
}

void UI_PopupWorldBossRanking::OnRankingTab(bool on) {
    if (!on) return;
    ObjRankingGroup->SetActive(true);
    ObjRewardGroup->SetActive(false);
    Hardcore.EnableGetRewardLast ? ChangeModeGetRewardPage() : ChangeModePage();
}

void UI_PopupWorldBossRanking::OnRewardInfoTab(bool on) {
    if (!on) return;
    ObjRankingGroup->SetActive(false);
    ObjRewardGroup->SetActive(true);
}

void UI_PopupWorldBossRanking::ChangeModePage() {
    Hardcore_ReuseRect->Object().SetActive(true);
    RankingPopups::ShowRanks(Hardcore, [this] { CalcRequestListBound(); }, Requests(),
                             [this] { RefreshRankingListTimeout(); }, Redraws());
}

void UI_PopupWorldBossRanking::ChangeModeGetRewardPage() {
    ButtonGetReward->Interactable = false;
    RankingPopups::ShowRewardPage(Hardcore, Requests(), Redraws());
}

void UI_PopupWorldBossRanking::CalcRequestListBound() {
    Hardcore.CalcRequestListBound(Bosses().WorldRank);
}

void UI_PopupWorldBossRanking::RefreshRankList(bool addRequest) {
    RankingPopups::RequestPages(Hardcore, addRequest, Requests());
}

void UI_PopupWorldBossRanking::RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest) {
    RankingPopups::SendPage(
        *this, Hardcore, min, include_top, addRequest,
        [=](const ReplyCallback& reply, const ErrorCallback& error) {
            Common::JNet::WorldBossRanking(min, max, include_top, last_season, reply, error);
        },
        Redraws());
}

RankingPopups::PageRequest UI_PopupWorldBossRanking::Requests() {
    return [this](int min, int max, int top, int last, bool add) { RequestRankingList(min, max, top, last, add); };
}

RankingPopups::Redraw UI_PopupWorldBossRanking::Redraws() {
    return [this](bool addRequest, bool top) { RecvRankingList(addRequest, top); };
}

void UI_PopupWorldBossRanking::RecvRankingList(bool addRequest, bool top) {
    const bool rewardWaits = Hardcore.EnableGetRewardLast;
    Hardcore_ReuseRect->MakeRankingList(Bosses().WorldTotal, Hardcore.Ranks, addRequest, nullptr, rewardWaits, true);

    Hardcore.My.level = JUser::Instance->Level;
    Hardcore.My.nickname = JUser::Instance->Nickname;
    if (rewardWaits) MyRank_GetReward->SetRankingDataForWorldBoss(&Hardcore.My, Bosses().WorldTotalLast, -1);
    else MyRank->SetRankingDataForWorldBoss(&Hardcore.My, Bosses().WorldTotal, -1);

    if (top)
        RankingPopups::DrawTopRankers(*this, topRanker, topRankerCanvas,
                                      {ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3}, Hardcore.Top,
                                      Bosses().WorldTotal, &UI_ItemRanking::SetRankingDataForWorldBoss,
                                      {this, [this](int i, RankingData data) { TopRankerUpdateValue(i, data); }});
    if (!rewardWaits) return;

    const int amount = GetRewardByGrade(false);
    TextDataGetRewardValue->SetText(Bosses().CurSeason == DoubledSeason ? Format("{0}({1} x2)", amount * 2, amount)
                                                                        : ToText(amount, "N0"));
    TextTransGetReward->SetText(OrvikTrans::Str(amount > 0 ? "확인" : "미참여"));
    TextDataGetRewardValue->Object().SetActive(amount > 0 && IsGetRewardBossPoint);
    TextTransGetReward->Object().SetActive(!IsGetRewardBossPoint);
    ObjRewardImages.at(BossCoinImage)->SetActive(IsGetRewardBossPoint);
    ButtonGetReward->Interactable = true;
}

void UI_PopupWorldBossRanking::RefreshRankingListTimeout() {
    Hardcore.Clear();
    Hardcore_ReuseRect->Refresh();
    CalcRequestListBound();
    RefreshRankList(false);
}

const RankingData* UI_PopupWorldBossRanking::GetTopRankerData(int grade) const {
    return Hardcore.Top.Find(grade);
}

const RankingData* UI_PopupWorldBossRanking::GetData(int grade) const {
    return Hardcore.Ranks->Find(grade);
}

int UI_PopupWorldBossRanking::GetRewardByGrade(bool) {
    if (Hardcore.My.grade == 0) ButtonGetReward->Interactable = false;
    return RankingRewards::ForGrade(Tables::Get("rank_reward"), Hardcore.My.grade, Bosses().WorldTotalLast,
                                    "worldboss_reward_value");
}

void UI_PopupWorldBossRanking::RefreshRewardInfo() {
    RankingPopups::FillRewardInfo(rankingRewardTexts, "worldboss_reward_value", "worldboss_reward_value");
}

void UI_PopupWorldBossRanking::TakeRewardResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    Bosses().ApplyData(reply["bosses"]);
    UI_TopBar::UpdateWithAniForced(BuyType::Essence);
    UI_TopBar::UpdateWithAniForced(BuyType::BossPoint);
    if (UI_LobbyMain::Instance && UI_LobbyMain::Instance->EventHandler) UI_LobbyMain::Instance->EventHandler->Refresh();

    Bosses().WorldRankLast = Bosses().WorldTotalLast = 0;
    Hardcore.EnableGetRewardLast = false;
    if (!Ref<UI_PopupWorldBossRanking>(this)) return;
    ObjNewGetHardcore->SetActive(false);
    ButtonGetReward->Interactable = false;
    Hardcore.Clear();
    Hardcore_ReuseRect->Refresh();
    Hardcore.My.Init();

    const Value rewards = reply["rewards"];
    const auto closeForGood = [this] {
        IsGetAllReward = true;
        ButtonClose->OnClick();
    };
    if (rewards.IsNull() || rewards.IsEmpty()) return closeForGood();
    if (const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeGetRewardPoopup(rewards, 0, false))
        panel->AddListenerOkButton({this, closeForGood});
    else
        closeForGood();
}

void UI_PopupWorldBossRanking::TopRankerUpdateValue(int idx, const RankingData& data) {
    if (Hardcore.EnableGetRewardLast) return;
    RankingPopups::OpenTopRanker(UserProfilePopupRes, ObjPopup, Hardcore.Top, idx, data);
}

void UI_PopupWorldBossRanking::OnScrollIndex(bool up, int value) {
    const int loaded = Hardcore.Ranks->Count();
    if (up && Bosses().WorldTotal == value + 1) return;
    if (up && loaded != value + 1) return;
    if (!Hardcore.PageFor(up, value, Bosses().WorldTotal)) return;
    RefreshRankList(true);
}

int UI_PopupWorldBossRanking::GetFloorByScore(const std::string& score) {
    return RankingReply::GetFloorByScore(RankingBoard::WorldBoss, ParseInt64(score));
}

std::string UI_PopupWorldBossRanking::GetPlayTimeTextByScore(const std::string& score) {
    return RankingReply::GetPlayTimeTextByScore(RankingBoard::WorldBoss, ParseInt64(score));
}
