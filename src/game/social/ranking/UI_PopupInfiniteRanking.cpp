/*
 * Runs the two-board ranking of the infinite dungeon on top of UI_PopupRanking, with IsArcadeMode
 * naming the board that lists, requests and claims refer to. Init works out from InfiniteData
 * which boards still owe a reward and opens the arcade's first, then the hardcore's. A claim
 * zeroes the record, empties the board and shows the reward panel; its OK button either runs Init
 * again for a reward still waiting or closes the popup.
 */
#include "game/social/ranking/UI_PopupInfiniteRanking.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/BuyType.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/ReUseScrollRect.h"
#include "game/social/ranking/UI_ItemRanking.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PopupInfiniteRanking, UI_PopupRanking, Arcade_ReuseRect, ObjImageGold, ObjImageDia, ObjNewGetArcade,
          ObjToggleArcades)

namespace {

InfiniteData& Infinite() {
    return *InfiniteData::Instance;
}

} // namespace

UI_PopupInfiniteRanking::UI_PopupInfiniteRanking() : Singleton(RankingPopupKind::Infinite) {
    // Tells the shared code that there is a second board, which it then ticks and whose list it
    // listens to. Popups that leave the pointer unset are treated as having one board.
    arcadeBoard = &Arcade;
}

ReUseScrollRect& UI_PopupInfiniteRanking::ListOf(bool arcade) const {
    return arcade ? *Arcade_ReuseRect : *Hardcore_ReuseRect;
}

void UI_PopupInfiniteRanking::Init(bool, bool refreshTab) {
    const InfiniteData& record = Infinite();
    // Arcade rewards end with season 43: a last rank of 12 counts while CurSeason is 43, but not
    // at 44.
    Arcade.EnableGetRewardLast = record.BestRankLast >= 1 && record.CurSeason <= LastSeasonWithArcade;
    Hardcore.EnableGetRewardLast = record.BestRankHardcoreLast > 0;
    ObjNewGetArcade->SetActive(Arcade.EnableGetRewardLast);
    ObjNewGetHardcore->SetActive(Hardcore.EnableGetRewardLast);
    if (Arcade.EnableGetRewardLast)
        for (const Ref<SceneObject>& tab : ObjToggleArcades)
            tab->SetActive(true);
    // Comes second and so wins: with refreshTab the arcade tabs end up hidden even if the loop
    // above has just shown them.
    if (refreshTab)
        for (const Ref<SceneObject>& tab : ObjToggleArcades)
            tab->SetActive(false);

    ShowPages(RewardWaits());
    // An arcade reward is opened first; the hardcore one gets its turn when AfterRewardPanel calls
    // Init again.
    Refresh(Arcade.EnableGetRewardLast);
    if (!RewardWaits()) ReturnToList();
    RefreshRewardInfo();
}

void UI_PopupInfiniteRanking::Refresh(bool arcade) {
    IsArcadeMode = arcade;
    if (arcade) return ToggleArcade->SetIsOn(true);
    // Switched off silently first, so that SetIsOn is a change and runs the tab's handler even if
    // the tab was on already.
    ToggleHardCore->SetIsOnSilently(false);
    ToggleHardCore->SetIsOn(true);
}

void UI_PopupInfiniteRanking::ShowList(bool arcade) {
    Hardcore_ReuseRect->Object().SetActive(!arcade);
    Arcade_ReuseRect->Object().SetActive(arcade);
}

UI_PopupRanking::Counters UI_PopupInfiniteRanking::CountersOf(bool arcade) const {
    const InfiniteData& record = Infinite();
    return {.Rank = arcade ? record.BestArcadeRank : record.BestRank,
            .Size = arcade ? record.MaxArcadeRankCount : record.MaxRankCount,
            .LastSize = record.MaxRankCountLast};
}

void UI_PopupInfiniteRanking::SendRanking(bool arcade, int min, int max, int include_top, int last_season,
                                          const ReplyCallback& reply, const ErrorCallback& error) {
    Common::JNet::InfiniteRanking(arcade, min, max, include_top, last_season, reply, error);
}

void UI_PopupInfiniteRanking::SendTakeReward(const ReplyCallback& reply) {
    Common::JNet::InfiniteTakeReward(IsArcadeMode, reply, {});
}

void UI_PopupInfiniteRanking::ShowClaim(const RankingBoardState& board) {
    const int amount = GetRewardByGrade(IsArcadeMode);
    TextDataGetRewardValue->SetText(ToText(amount, "N0"));
    TextTransGetReward->SetText(OrvikTrans::Str(amount != 0 ? "받기" : "미참여"));
    TextDataGetRewardValue->Object().SetActive(amount != 0);
    // Hardcore pays gems and arcade gold; an amount of 0 shows neither image and hides the number
    // as well.
    ObjImageDia->SetActive(amount != 0 && !IsArcadeMode);
    ObjImageGold->SetActive(amount != 0 && IsArcadeMode);
    // Set after GetRewardByGrade, which turns the button off for grade 0, so the board's waiting
    // flag has the last word, even for an amount of 0.
    ButtonGetReward->Interactable = board.EnableGetRewardLast;
}

void UI_PopupInfiniteRanking::RefreshRankingListTimeout(bool arcade) {
    ReloadBoard(arcade);
}

void UI_PopupInfiniteRanking::TakeRewardResult(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    const int gems = AddedAmount(reply, "added_cash");
    const int gold = AddedAmount(reply, "added_gold");
    UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    Lobby_EventViewHandler::RefreshInLobby();

    (IsArcadeMode ? Infinite().BestRankLast : Infinite().BestRankHardcoreLast) = 0;
    if (!ForgetClaimedBoard(IsArcadeMode, IsArcadeMode ? ObjNewGetArcade : ObjNewGetHardcore)) return;
    ShowPaid({{"cash", gems}, {"gold", gold}});
}

void UI_PopupInfiniteRanking::AfterRewardPanel() {
    // ForgetClaimedBoard has cleared the claimed board's flag by now, so a reward still waiting
    // belongs to the other board.
    if (RewardWaits()) return Init(false, true);
    // Only a hardcore claim sets IsGetAllReward, which lets the next Init bring the list back
    // through ReturnToList.
    if (IsArcadeMode)
        for (const Ref<SceneObject>& tab : ObjToggleArcades)
            tab->SetActive(false);
    else
        IsGetAllReward = true;
    ButtonClose->OnClick();
}

void UI_PopupInfiniteRanking::TopRankerUpdateValue(int idx, const RankingData& data) {
    const RankingBoardState& board = Shown();
    if (RewardWaits() || idx < 0 || idx >= int(board.Top.RankerEquipList.size())) return;
    JSoundMgr::Instance()->PlayButtonClick();
    RankingPopups::OpenTopRanker(UserProfilePopupRes, ObjPopup, board.Top, idx, data);
}

int UI_PopupInfiniteRanking::GetFloorByScore(const std::string& score) {
    return RankingReply::GetFloorByScore(RankingBoard::Infinite, ParseInt64(score));
}

std::string UI_PopupInfiniteRanking::GetPlayTimeTextByScore(const std::string& score) {
    return RankingReply::GetPlayTimeTextByScore(RankingBoard::Infinite, ParseInt64(score));
}
