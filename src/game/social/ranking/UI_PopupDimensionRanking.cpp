#include "game/social/ranking/UI_PopupDimensionRanking.h"

#include "base/Parse.h"
#include "base/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/DimensionRequests.h"
#include "game/battle/modes/DodgeData.h"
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

COMPONENT(UI_PopupDimensionRanking, Component, topRanker, topRankerCanvas, MyRank, MyRank_GetReward, ButtonClose,
          ButtonGetReward, ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3, ToggleHardCore, ToggleArcade,
          ToggleRewardInfo, UserProfilePopupRes, ObjPopup, ObjRankingGroup, ObjRewardGroup, ObjRankingListGroup,
          ObjGetRewardGroup, ObjNewGetHardcore, Hardcore_ReuseRect, TextDataGetRewardValue, ObjRewardImages,
          rankingRewardTexts, TextTransHardCore, TextTransArcade, TextTransRewardInfo, TextTransTitleGrade,
          TextTransTitleName, TextTransTitleLevel, TextTransTitleFloor, TextTransTitleTime, TextTransTitleInfo,
          TextTransGetReward, TextTransLeftGrade, TextTransRightGrade, TextTransLeftArcade, TextTransRightArcade,
          TextTransLeftHardcore, TextTransRightHardcore)

namespace {

constexpr const char* BackKeyLayer = "ui_pop_dimension_rank";
constexpr int GoldImage = 0, SoulStoneImage = 6;

DodgeData& Dodge() {
    return *DodgeData::Instance;
}

} // namespace

void UI_PopupDimensionRanking::OnStart() {
    if (Dodge().BetaSeason >= Dodge().CurSeason) ToggleRewardInfo->Object().SetActive(false);
    InitTextTrans();
    InitButtonCallback();
    Hardcore_ReuseRect->Owner = RankingPopupKind::Dimension;
    if (ToggleArcade->IsOn()) OnBoardTab(false);
    if (ToggleHardCore->IsOn()) OnBoardTab(false);
    Hardcore_ReuseRect->IsWorld = true;
}

void UI_PopupDimensionRanking::InitTextTrans() {
    const std::pair<Ref<Text>, const char*> captions[] = {
        {TextTransHardCore, "랭킹"},          {TextTransLeftGrade, "랭킹"},
        {TextTransRightGrade, "랭킹"},        {TextTransArcade, "아케이드"},
        {TextTransRewardInfo, "보상 안내"},   {TextTransTitleGrade, "순위"},
        {TextTransTitleName, "닉네임"},       {TextTransTitleLevel, "레벨"},
        {TextTransTitleFloor, "점수"},        {TextTransTitleTime, "시간"},
        {TextTransTitleInfo, "자세히 보기"},  {TextTransGetReward, "확인"},
        {TextTransLeftArcade, "아케이드\n(골드)"}, {TextTransRightArcade, "아케이드\n(골드)"},
        {TextTransLeftHardcore, "영혼석"},    {TextTransRightHardcore, "영혼석"},
    };
    for (const auto& [label, text] : captions) label->SetText(OrvikTrans::Str(text));
}

void UI_PopupDimensionRanking::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  Close();
                              }});
    ToggleHardCore->OnValueChanged.Add({this, [this](bool on) {
                                            if (on) OnBoardTab(true);
                                        }});
    ToggleArcade->OnValueChanged.Add({this, [this](bool on) {
                                          if (on) OnBoardTab(false);
                                      }});
    ToggleRewardInfo->OnValueChanged.Add({this, [this](bool on) {
                                              if (!on) return;
                                              JSoundMgr::Instance()->PlayButtonClick();
                                              ObjRankingGroup->SetActive(false);
                                              ObjRewardGroup->SetActive(true);
                                          }});
    Hardcore_ReuseRect->ChangedScrollIndex.Add({this, [this](bool up, int value) { OnScrollIndex(up, value); }});
    ButtonGetReward->OnClick.Add({this, [this] {
                                      Common::JNet::DimensionTakeReward(
                                          {this, [this](const Value& reply) { TakeRewardResult(reply); }}, {});
                                  }});
}

void UI_PopupDimensionRanking::OnShow() {
    JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void UI_PopupDimensionRanking::OnHide() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}

void UI_PopupDimensionRanking::Close() {
    Object().SetActive(false);
}

void UI_PopupDimensionRanking::OnUpdate() {
    if (!Hardcore.EnableGetRewardLast) Hardcore.Tick(Time::Delta);
}

void UI_PopupDimensionRanking::Init(bool, bool) {
    const bool rewardWaits = Dodge().BestRankLast > 0;
    Hardcore.EnableGetRewardLast = rewardWaits;
    IsGetRewardBossPoint = Dodge().CurSeason > 0;
    ObjNewGetHardcore->SetActive(rewardWaits);
    ObjGetRewardGroup->SetActive(rewardWaits);
    ObjRankingListGroup->SetActive(!rewardWaits);
    Refresh();
    if (!rewardWaits && IsGetAllReward) {
        IsGetAllReward = false;
        ObjRankingGroup->SetActive(true);
        ObjRewardGroup->SetActive(false);
        ChangeModePage();
    }
    RefreshRewardInfo();
}

void UI_PopupDimensionRanking::Refresh(bool) {
    ToggleHardCore->SetIsOnSilently(false);
    ToggleHardCore->SetIsOn(true);
}

void UI_PopupDimensionRanking::OnBoardTab(bool withSound) {
    if (withSound) JSoundMgr::Instance()->PlayButtonClick();
    ObjRankingGroup->SetActive(true);
    ObjRewardGroup->SetActive(false);
    Hardcore.EnableGetRewardLast ? ChangeModeGetRewardPage() : ChangeModePage();
}

void UI_PopupDimensionRanking::ChangeModePage() {
    Hardcore_ReuseRect->Object().SetActive(true);
    RankingPopups::ShowRanks(Hardcore, [this] { CalcRequestListBound(); }, Requests(),
                             [this] { RefreshRankingListTimeout(); }, Redraws());
}

void UI_PopupDimensionRanking::ChangeModeGetRewardPage() {
    ButtonGetReward->Interactable = false;
    RankingPopups::ShowRewardPage(Hardcore, Requests(), Redraws());
}

void UI_PopupDimensionRanking::CalcRequestListBound() {
    Hardcore.CalcRequestListBound(Dodge().BestRank);
}

void UI_PopupDimensionRanking::RefreshRankList(bool addRequest) {
    RankingPopups::RequestPages(Hardcore, addRequest, Requests());
}

void UI_PopupDimensionRanking::RequestRankingList(int min, int max, int include_top, int last_season, bool addRequest) {
    RankingPopups::SendPage(
        *this, Hardcore, min, include_top, addRequest,
        [=](const ReplyCallback& reply, const ErrorCallback& error) {
            Common::JNet::DimensionRanking(min, max, include_top, last_season, reply, error);
        },
        Redraws());
}

RankingPopups::PageRequest UI_PopupDimensionRanking::Requests() {
    return [this](int min, int max, int top, int last, bool add) { RequestRankingList(min, max, top, last, add); };
}

RankingPopups::Redraw UI_PopupDimensionRanking::Redraws() {
    return [this](bool addRequest, bool top) { RecvRankingList(addRequest, top); };
}

void UI_PopupDimensionRanking::RecvRankingList(bool addRequest, bool top) {
    const bool rewardWaits = Hardcore.EnableGetRewardLast;
    const int size = Dodge().MaxRankCount;
    const std::vector<EquipList> noTopEquipment;
    Hardcore_ReuseRect->MakeRankingList(size, Hardcore.Ranks, addRequest, &noTopEquipment, rewardWaits, true);

    Hardcore.My.level = JUser::Instance->Level;
    Hardcore.My.nickname = JUser::Instance->Nickname;
    if (rewardWaits) MyRank_GetReward->SetRankingDataDimension(&Hardcore.My, Dodge().MaxRankCountLast, -1);
    else MyRank->SetRankingDataDimension(&Hardcore.My, size, -1);

    if (top)
        RankingPopups::DrawTopRankers(*this, topRanker, topRankerCanvas,
                                      {ButtonTopInfo_1, ButtonTopInfo_2, ButtonTopInfo_3}, Hardcore.Top, size,
                                      &UI_ItemRanking::SetRankingDataDimension,
                                      {this, [this](int i, RankingData data) { TopRankerUpdateValue(i, data); }});
    if (!rewardWaits) return;

    const int amount = GetRewardByGrade();
    TextDataGetRewardValue->SetText(ToText(amount, "N0"));
    TextTransGetReward->SetText(OrvikTrans::Str(amount != 0 ? "확인" : "미참여"));
    TextDataGetRewardValue->Object().SetActive(amount != 0 && IsGetRewardBossPoint);
    TextTransGetReward->Object().SetActive(!IsGetRewardBossPoint);
    for (const Ref<SceneObject>& image : ObjRewardImages) image->SetActive(false);
    const std::string kind = Tables::GetAsString("rank_reward", "1", "arcade_reward_type");
    if (IsGetRewardBossPoint && kind == "gold") ObjRewardImages.at(GoldImage)->SetActive(true);
    if (IsGetRewardBossPoint && kind == "sstone") ObjRewardImages.at(SoulStoneImage)->SetActive(true);
    ButtonGetReward->Interactable = rewardWaits;
}

void UI_PopupDimensionRanking::RefreshRankingListTimeout() {
    Hardcore.Clear();
    Hardcore_ReuseRect->Refresh();
    CalcRequestListBound();
    RefreshRankList(false);
}

const RankingData* UI_PopupDimensionRanking::GetData(int grade) const {
    return Hardcore.Ranks->Find(grade);
}

const RankingData* UI_PopupDimensionRanking::GetTopRankerData(int grade) const {
    return Hardcore.Top.Find(grade);
}

int UI_PopupDimensionRanking::GetRewardByGrade(bool) {
    if (Hardcore.My.grade == 0) ButtonGetReward->Interactable = false;
    return RankingRewards::ForGrade(Tables::Get("rank_reward"), Hardcore.My.grade, Dodge().MaxRankCountLast,
                                    "arcade_reward_value");
}

void UI_PopupDimensionRanking::TakeRewardResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    const int soulStones = reply["added_sstone"].IsNull() ? 0 : ParseInt(reply["added_sstone"].AsText());
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    if (UI_LobbyMain::Instance && UI_LobbyMain::Instance->EventHandler) UI_LobbyMain::Instance->EventHandler->Refresh();

    Dodge().BestRankLast = 0;
    Hardcore.EnableGetRewardLast = false;
    Hardcore.Clear();
    Hardcore.My.Init();
    if (!Ref<UI_PopupDimensionRanking>(this)) return;
    ObjNewGetHardcore->SetActive(false);
    ButtonGetReward->Interactable = false;
    Hardcore_ReuseRect->Refresh();

    const Ref<UI_PopupRewardPanel> panel =
        JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("보상을 받았습니다."), true);
    if (soulStones > 0) panel->AddResult_RewardItem("sstone", soulStones);
    panel->AddListenerOkButton({this, [this] { AfterRewardPanel(); }});
    panel->PlayRewardPanel();
}

void UI_PopupDimensionRanking::AfterRewardPanel() {
    if (Hardcore.EnableGetRewardLast) return Init(false, false);
    IsGetAllReward = true;
    ButtonClose->OnClick();
}

void UI_PopupDimensionRanking::TopRankerUpdateValue(int idx, const RankingData& data) {
    if (Hardcore.EnableGetRewardLast || idx < 0 || idx >= int(Hardcore.Top.RankerEquipList.size())) return;
    ObjPopup->SetActive(false);
    JSoundMgr::Instance()->PlayButtonClick();
    RankingPopups::OpenTopRanker(UserProfilePopupRes, ObjPopup, Hardcore.Top, idx, data);
}

void UI_PopupDimensionRanking::RefreshRewardInfo() {
    RankingPopups::FillRewardInfo(rankingRewardTexts, "arcade_reward_value", "arcade_reward_value");
}

void UI_PopupDimensionRanking::OnScrollIndex(bool up, int value) {
    if (!Hardcore.PageFor(up, value, Dodge().MaxRankCount)) return;
    RefreshRankList(true);
}

int UI_PopupDimensionRanking::GetFloorByScore(const std::string& score) {
    return RankingReply::GetFloorByScore(RankingBoard::Dimension, ParseInt64(score));
}

std::string UI_PopupDimensionRanking::GetPlayTimeTextByScore(const std::string& score) {
    return RankingReply::GetPlayTimeTextByScore(RankingBoard::Dimension, ParseInt64(score));
}
