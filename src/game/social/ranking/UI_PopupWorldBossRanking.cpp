/*
 * Gives the shared ranking popup the world boss's counters, requests and claim page; paging and
 * drawing stay in UI_PopupRanking. Init reads WorldRankLast and from it chooses the claim page or
 * the list. Once the claim is paid, TakeRewardResult takes in the new records, clears last
 * season's counters and closes the popup, either at once or on the reward panel's OK. There is one
 * board here, Hardcore, so the arcade arguments are ignored.
 */
#include "game/social/ranking/UI_PopupWorldBossRanking.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/BuyType.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/UI_ItemRanking.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PopupWorldBossRanking, UI_PopupRanking, ObjRewardImages, OPTIONAL(ObjToggleArcades))

namespace {

constexpr int FirstSeasonWithCoins = 9; // from this season on the reward is paid in boss coins
constexpr int DoubledSeason = 9;        // that first season pays double
constexpr int BossCoinImage = 5;

BossBattleData& Bosses() {
    return *BossBattleData::Instance;
}

} // namespace

UI_PopupWorldBossRanking::UI_PopupWorldBossRanking() : Singleton(RankingPopupKind::WorldBoss) {}

void UI_PopupWorldBossRanking::Init(bool, bool) {
    const bool rewardWaits = Bosses().WorldRankLast > 0;
    // Both flags are set before ShowPages, because ShowClaim reads IsGetRewardBossPoint and
    // TopRankerUpdateValue reads EnableGetRewardLast.
    Hardcore.EnableGetRewardLast = rewardWaits;
    IsGetRewardBossPoint = Bosses().CurSeason >= FirstSeasonWithCoins;
    ObjNewGetHardcore->SetActive(rewardWaits);
    ShowPages(rewardWaits);
    Refresh(false);
    if (!rewardWaits) ReturnToList();
    RefreshRewardInfo();
}

void UI_PopupWorldBossRanking::Refresh(bool) {
    ToggleHardCore->SetIsOn(true);
}

UI_PopupRanking::Counters UI_PopupWorldBossRanking::CountersOf(bool) const {
    return {.Rank = Bosses().WorldRank, .Size = Bosses().WorldTotal, .LastSize = Bosses().WorldTotalLast};
}

void UI_PopupWorldBossRanking::SendRanking(bool, int min, int max, int include_top, int last_season,
                                           const ReplyCallback& reply, const ErrorCallback& error) {
    Common::JNet::WorldBossRanking(min, max, include_top, last_season, reply, error);
}

void UI_PopupWorldBossRanking::SendTakeReward(const ReplyCallback& reply) {
    Common::JNet::WorldBossTakeReward(reply, {});
}

void UI_PopupWorldBossRanking::ShowClaim(const RankingBoardState&) {
    // In season 9 a reward of 500 reads "1000(500 x2)"; in other seasons the plain amount is
    // written.
    const int amount = GetRewardByGrade(false);
    TextDataGetRewardValue->SetText(Bosses().CurSeason == DoubledSeason ? Format("{0}({1} x2)", amount * 2, amount)
                                                                        : ToText(amount, "N0"));
    // The caption is seen only before season 9, where it stands in for the amount: "확인" (OK) when
    // there is a reward, "미참여" (did not take part) when it is 0. From season 9 on the coin image
    // shows instead, with the amount beside it if above 0.
    TextTransGetReward->SetText(OrvikTrans::Str(amount > 0 ? "확인" : "미참여"));
    TextDataGetRewardValue->Object().SetActive(amount > 0 && IsGetRewardBossPoint);
    TextTransGetReward->Object().SetActive(!IsGetRewardBossPoint);
    ObjRewardImages.at(BossCoinImage)->SetActive(IsGetRewardBossPoint);
    ButtonGetReward->Interactable = true;
}

void UI_PopupWorldBossRanking::RefreshRankingListTimeout() {
    ReloadBoard(false);
}

void UI_PopupWorldBossRanking::TakeRewardResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    Bosses().ApplyData(reply["bosses"]);
    UI_TopBar::UpdateWithAniForced(BuyType::Essence);
    UI_TopBar::UpdateWithAniForced(BuyType::BossPoint);
    Lobby_EventViewHandler::RefreshInLobby();

    // Cleared after ApplyData, which could otherwise put the old rank back and make the next Init
    // offer the claim again.
    Bosses().WorldRankLast = Bosses().WorldTotalLast = 0;
    // The player's records and the top bar are up to date by now, so they are right even when the
    // popup is gone. The code below uses the popup's own members and must not run then.
    if (!ForgetClaimedBoard(false, ObjNewGetHardcore)) return;

    const Value rewards = reply["rewards"];
    const auto closeForGood = [this] {
        IsGetAllReward = true;
        ButtonClose->OnClick();
    };
    if (rewards.IsNull() || rewards.IsEmpty()) return closeForGood();
    // The popup stays open behind the panel until its OK. Without a panel no OK would ever come,
    // so it closes directly, as it does for an empty reward list.
    if (const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeGetRewardPoopup(rewards, 0, false))
        panel->AddListenerOkButton({this, closeForGood});
    else
        closeForGood();
}

void UI_PopupWorldBossRanking::TopRankerUpdateValue(int idx, const RankingData& data) {
    // While last season's claim waits, a tap on a top ranker opens no profile.
    if (Hardcore.EnableGetRewardLast) return;
    RankingPopups::OpenTopRanker(UserProfilePopupRes, ObjPopup, Hardcore.Top, idx, data);
}

int UI_PopupWorldBossRanking::GetFloorByScore(const std::string& score) {
    return RankingReply::GetFloorByScore(RankingBoard::WorldBoss, ParseInt64(score));
}

std::string UI_PopupWorldBossRanking::GetPlayTimeTextByScore(const std::string& score) {
    return RankingReply::GetPlayTimeTextByScore(RankingBoard::WorldBoss, ParseInt64(score));
}
