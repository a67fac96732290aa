// The hero's death, and the one revival that a chapter run may buy.
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "engine/widgets/controls/Button.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/requests/ProfileRequests.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// Decides what follows the hero's death: defeat, or a paused offer to revive. HeroDied lets only a
// chapter run without an earlier revival through to AskResurrection, which picks between a popup
// with a free button and one for gems alone. Both are wired by BindOffer, and both ways of paying
// end in ReviveOnReply, which lifts the pause and brings the hero back once the server has
// answered. A refused gem payment leads back to the offer, and a popup closed without a choice
// means defeat.
constexpr int Price = Entity::GameConstant::PriceResurrection;
constexpr int AdRevivalsPerDay = 3;
constexpr const char* Revival = "resurrection";
constexpr const char* Question = "부활하시겠습니까?";

void AcceptDefeat(GameMgr& game) {
    // Set before the state changes, so the title is in place for whatever the failed state shows.
    if (JGamePlay::Instance) JGamePlay::Instance->resultTitleType = TypeOfResultTitle::DIE;
    game.State.ChangeState(GameState::fail_to_clear, true);
}

bool IsSubscriber() {
    return JPurchase::Instance->IsSubscribing || JPurchase::Instance->IsSubscribingPremium;
}

// The hero revives only on the server's reply, never on the tap itself. The callback keeps the
// bare pointer to the event name, so pass a string literal or something that lives as long.
ReplyCallback ReviveOnReply(GameMgr& game, const char* trackedEvent) {
    return {&game, [&game, trackedEvent](const Value& reply) {
                game.PauseAllObjects(false, false);
                JUser::Instance->ApplyData(reply["user"]);
                JEventData::Instance->ApplyData(reply["event"]);
                // The reply's user data has been applied above, so an empty value is passed.
                game.ResurrectionHero(Value());
                Track(trackedEvent);
            }};
}

void ReviveForGems(GameMgr& game) {
    game.UseCashFunc(Price, Revival, ReviveOnReply(game, "EventRestartGem"));
}

// The ad has been watched. A claim that went unanswered may have taken the ad on the server already, and is sent again
// as it was, which the server does not charge twice, up to three claims in all; one that the server refused, or a
// third left unanswered, leads on to the gems.
constexpr int AdClaims = 3;

void ClaimAdRevival(GameMgr& game, int passAd, const Completion<>& offerGems, int claims = 1) {
    const Completion<> onFailure{&game, [&game, passAd, offerGems, claims] {
                                     // Counting starts at 1, so the first and second unanswered
                                     // claims are repeated and the third goes on to the gems.
                                     if (JCloudFunction::Instance->IsLastFailureUnanswered && claims < AdClaims)
                                         ClaimAdRevival(game, passAd, offerGems, claims + 1);
                                     else
                                         offerGems();
                                 }};
    Common::JNet::AdReward(Revival, passAd, ReviveOnReply(game, "EventRestartAd"), onFailure);
}

void ReviveForAd(GameMgr& game) {
    const Completion<> offerGems{&game, [&game] {
                                     // The popup for gems expects a paused battle, and this may
                                     // run long after the tap, when an ad or a claim has failed.
                                     game.PauseAllObjects(true, false);
                                     game.MakeDiaResurrectionPopup();
                                 }};
    const Completion<int> claim{&game, [&game, offerGems](int passAd) { ClaimAdRevival(game, passAd, offerGems); }};
    // Subscribers skip the ad and claim at once, with 1 for passAd. The popup shows them no ad
    // mark for the same reason.
    if (IsSubscriber()) return claim(1);

    JAdMob& ads = *JAdMob::Instance;
    // Both outcomes are registered before the ad is shown, so neither can arrive without a
    // handler.
    ads.SetCallback(claim, offerGems);
    // While an ad may still be loading, the ad service calls neither.
    if (!ads.Show(false) && !ads.IsDoneLoadTime()) offerGems();
}

// However else the popup is closed, the offer has been declined.
void BindOffer(GameMgr& game, JPopup& popup, bool hasFreeButton) {
    // Shared by the two buttons and the closing action, all of which outlive this function.
    const Shared<bool> wasTaken = MakeShared<bool>(false);
    const auto take = [&](void (*revive)(GameMgr&)) {
        return Action<>{&game, [&game, wasTaken, revive] {
                            // The first tap sets the flag and finds it unset; a second tap, or the
                            // other button, finds it set and starts no second payment.
                            if (!std::exchange(*wasTaken, true)) revive(game);
                        }};
    };
    popup.AddListenerYesButton(take(ReviveForGems));
    if (hasFreeButton) popup.AddListenerNoButton(take(ReviveForAd));
    popup.ClosedAction.Add({&game, [&game, wasTaken] {
                                // The popup also closes after a choice, which must not count as a
                                // refusal.
                                if (*wasTaken) return;
                                // The pause is lifted before the defeat, since neither
                                // AcceptDefeat nor the caller does it.
                                game.PauseAllObjects(false, false);
                                AcceptDefeat(game);
                            }});
}

std::string WaitForNextAd() {
    const int64_t wait = JUser::Instance->NextAdEnergyEnableTime(1, true);
    return OrvikTrans::Str("다음 무료") + "\n" + JServerTime::GetTimeHoursMinutesSeconds(wait);
}

} // namespace

void GameMgr::HeroDied(bool checkClear) {
    // A chapter run has no flag of its own here and is what remains when the four other modes are
    // ruled out.
    const bool isChapter = !IsInfiniteMode && !IsDodgeMode && !IsAbyssMode && !IsBossMode;
    // ResurrectionHero raises the count, so a second death in the same run is final.
    if (isChapter && ResurrectionCount <= 0 && !JDungeonData::Instance->IsTestMode)
        AskResurrection();
    else
        AcceptDefeat(*this);
}

void GameMgr::AskResurrection() {
    PauseAllObjects(true, false);
    // With three views used up, the popup for gems comes straight away. Below that, the free
    // button may still be waiting for ad energy.
    if (JUser::Instance->AdViewCount < AdRevivalsPerDay)
        MakeAdResurrectionPopup();
    else
        MakeDiaResurrectionPopup();
}

void GameMgr::MakeAdResurrectionPopup() {
    JPopup& popup = *JPopupMgr::Instance->MakeCustomPopup(
        JPreloader::Instance->Get<JPopup>("UI/Popup/popup_flexible_buy_resurrection", PreloadContainer::ingame),
        "resurrection_ad", false, OrvikTrans::Str(Question));
    // Without ad energy the button stays visible but cannot be pressed, and its label tells how
    // long to wait. Paying with gems remains possible.
    const bool isAdReady = JUser::Instance->IsEnoughAdEnergy(1);
    popup.SetTextYesButton(ToText(Price));
    popup.SetTextNoButton(isAdReady ? OrvikTrans::Str("무료") : WaitForNextAd());
    popup.ButtonNo->Interactable = isAdReady;
    At(popup.TransformSlots, 0)->SetActive(isAdReady && !IsSubscriber()); // the mark of an ad
    BindOffer(*this, popup, true);
}

void GameMgr::MakeDiaResurrectionPopup() {
    JPopup& popup = *JPopupMgr::Instance->MakeBuyPopup(Revival, ToText(Price, "N0"), BuyType::Diamond);
    popup.SetContents(OrvikTrans::Str(Question));
    BindOffer(*this, popup, false);
}

// A claim that went unanswered is sent again, which the server does not charge twice; one that it refused leads back
// to the offer.
void GameMgr::UseCashFunc(int cash, const std::string& category, const ReplyCallback& callback) {
    const Action<> askAgain{this, [this] { AskResurrection(); }};
    // If the check fails, nothing is sent to the server; both actions given to it lead back to the
    // offer.
    if (!JPopupMgr::CheckCashPopup(cash, askAgain, askAgain)) return;
    Common::JNet::UseCash(cash, category, callback, {this, [this, cash, category, callback] {
                                                         if (JCloudFunction::Instance->IsLastFailureUnanswered)
                                                             UseCashFunc(cash, category, callback);
                                                         else
                                                             AskResurrection();
                                                     }});
}

// Does not lift the pause, which ReviveOnReply has done before calling it.
void GameMgr::ResurrectionHero(const Value& data) {
    JUser::Instance->ApplyData(data);
    // Besides ending further offers, the count is stored with the chapter's wave by StoreWave.
    ++ResurrectionCount;
    Hero->Resurrection();
}
