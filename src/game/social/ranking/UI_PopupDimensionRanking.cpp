/*
 * Runs the one-board ranking of the dimension mode on top of UI_PopupRanking, feeding it the
 * season's counters from DodgeData. Init turns the player's last rank into the waiting-reward flag
 * and then switches the tab on, which makes the shared code open either the claim page or the
 * list. A claim goes through SendTakeReward, TakeRewardResult and the reward panel to
 * AfterRewardPanel, which marks it as taken and closes the popup.
 */
#include "game/social/ranking/UI_PopupDimensionRanking.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/BuyType.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/UI_ItemRanking.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PopupDimensionRanking, UI_PopupRanking, ObjRewardImages)

namespace {

constexpr int GoldImage = 0, SoulStoneImage = 6;

DodgeData& Dodge() {
    return *DodgeData::Instance;
}

} // namespace

UI_PopupDimensionRanking::UI_PopupDimensionRanking() : Singleton(RankingPopupKind::Dimension) {}

void UI_PopupDimensionRanking::OnStart() {
    if (Dodge().BetaSeason >= Dodge().CurSeason) ToggleRewardInfo->Object().SetActive(false);
    UI_PopupRanking::OnStart();
}

void UI_PopupDimensionRanking::Init(bool, bool) {
    // The flags have to be set before Refresh, whose tab event ends in OnBoardTab and its choice
    // between claim page and list.
    const bool rewardWaits = Dodge().BestRankLast > 0;
    Hardcore.EnableGetRewardLast = rewardWaits;
    IsGetRewardBossPoint = Dodge().CurSeason > 0;
    ObjNewGetHardcore->SetActive(rewardWaits);
    ShowPages(rewardWaits);
    Refresh();
    // Has an effect only once AfterRewardPanel has set IsGetAllReward, that is, at the first
    // opening after a claim.
    if (!rewardWaits) ReturnToList();
    RefreshRewardInfo();
}

void UI_PopupDimensionRanking::Refresh(bool) {
    // The tab may be on already, and turning it on again would be no change. Switching it off
    // silently first makes the next call raise the event that loads the board.
    ToggleHardCore->SetIsOnSilently(false);
    ToggleHardCore->SetIsOn(true);
}

UI_PopupRanking::Counters UI_PopupDimensionRanking::CountersOf(bool) const {
    return {.Rank = Dodge().BestRank, .Size = Dodge().MaxRankCount, .LastSize = Dodge().MaxRankCountLast};
}

void UI_PopupDimensionRanking::SendRanking(bool, int min, int max, int include_top, int last_season,
                                           const ReplyCallback& reply, const ErrorCallback& error) {
    Common::JNet::DimensionRanking(min, max, include_top, last_season, reply, error);
}

void UI_PopupDimensionRanking::ShowClaim(const RankingBoardState&) {
    const int amount = GetRewardByGrade();
    TextDataGetRewardValue->SetText(ToText(amount, "N0"));
    TextTransGetReward->SetText(OrvikTrans::Str(amount != 0 ? "확인" : "미참여"));
    TextDataGetRewardValue->Object().SetActive(amount != 0 && IsGetRewardBossPoint);
    TextTransGetReward->Object().SetActive(!IsGetRewardBossPoint);
    for (const Ref<SceneObject>& image : ObjRewardImages)
        image->SetActive(false);
    const std::string kind = Tables::GetAsString("rank_reward", "1", "arcade_reward_type");
    // From season 1 on, the kind "gold" lights entry 0 and "sstone" entry 6. `at` throws on a list
    // that is too short, so soul stones need at least seven entries.
    if (IsGetRewardBossPoint && kind == "gold") ObjRewardImages.at(GoldImage)->SetActive(true);
    if (IsGetRewardBossPoint && kind == "sstone") ObjRewardImages.at(SoulStoneImage)->SetActive(true);
    // Set after GetRewardByGrade, which turns the button off for grade 0, so on this page it ends
    // up on whatever the amount.
    ButtonGetReward->Interactable = true;
}

void UI_PopupDimensionRanking::RefreshRankingListTimeout() {
    ReloadBoard(false);
}

void UI_PopupDimensionRanking::SendTakeReward(const ReplyCallback& reply) {
    Common::JNet::DimensionTakeReward(reply, {});
}

void UI_PopupDimensionRanking::TakeRewardResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    const int soulStones = AddedAmount(reply, "added_sstone");
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    Lobby_EventViewHandler::RefreshInLobby();

    // Clears the rank that Init reads, so that the next opening finds no reward waiting.
    Dodge().BestRankLast = 0;
    if (!ForgetClaimedBoard(false, ObjNewGetHardcore)) return;
    ShowPaid({{"sstone", soulStones}});
}

void UI_PopupDimensionRanking::AfterRewardPanel() {
    if (Hardcore.EnableGetRewardLast) return Init(false, false);
    IsGetAllReward = true;
    ButtonClose->OnClick();
}

void UI_PopupDimensionRanking::TopRankerUpdateValue(int idx, const RankingData& data) {
    // Clicks are ignored while the claim page is up, and so is an index that has no entry in
    // RankerEquipList.
    if (Hardcore.EnableGetRewardLast || idx < 0 || idx >= int(Hardcore.Top.RankerEquipList.size())) return;
    ObjPopup->SetActive(false);
    JSoundMgr::Instance()->PlayButtonClick();
    RankingPopups::OpenTopRanker(UserProfilePopupRes, ObjPopup, Hardcore.Top, idx, data);
}

int UI_PopupDimensionRanking::GetFloorByScore(const std::string& score) {
    return RankingReply::GetFloorByScore(RankingBoard::Dimension, ParseInt64(score));
}

std::string UI_PopupDimensionRanking::GetPlayTimeTextByScore(const std::string& score) {
    return RankingReply::GetPlayTimeTextByScore(RankingBoard::Dimension, ParseInt64(score));
}
