/*
 * Loads a rewarded ad, shows it on request and reports the outcome to the callbacks set
 * beforehand. The ad service's events only leave flags and results behind; OnUpdate picks them up
 * on a later pass and acts on them. Closing an ad or a package offer goes through OnCloseResult,
 * which loads the next ad before it answers the requester.
 */
#include "game/ads/JAdMob.h"

#include "base/Hooks.h"
#include "base/files/Settings.h"
#include "base/text/Strings.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/OvUmpManager.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "services/AdService.h"
#include "services/Services.h"

COMPONENT(JAdMob, Component, AdLoadMaxTimer)

namespace {

constexpr int Watched = 0, Passed = 1;

} // namespace

void JAdMob::OnStart() {
    Services::Ads().SetPauseDuringAds(true);
}

void JAdMob::OnUpdate() {
    OnLoadResult();
    // Either an ad has ended or the package offer has closed; both settle the request in the same
    // way.
    if (IsShowPackageADs || HasClosedResult != CloseResult::None) {
        BackendPopups::HideWait();
        OnCloseResult();
    }
    AdLoadTimer += Time::UnscaledDelta;
}

// A restart ends the registered copy with the other whole-run managers.
void JAdMob::OnCreate() {
    SingletonAllTime::OnCreate();
    JAuth::EndingManagers.Add({this, [this] {
                                   // A copy that is no longer the registered instance is left
                                   // alone.
                                   if (Instance.Get() == this) DestroyForced();
                               }});
}

void JAdMob::OnDestroy() {
    SingletonAllTime::OnDestroy();
    // Drops the requester's callbacks along with this object.
    SetCallback(nullptr);
}

void JAdMob::Init() {
    using Status = const AdService::InitializationStatus&;
    const auto initialized = [this](Status status) {
        HasInitFailed = !status;
        if (!status) return Log::Error("[Ads] the initialisation failed");
        for (const AdapterStatus& adapter : *status)
            JLog::Simple("[Ads] adapter {0}: {1}", adapter.Name, adapter.State);
        IsInit = true;
        if (OvUmpManager::Instance && OvUmpManager::Instance->HasConsent) Services::Ads().GrantMediationConsent();
        JLog::Simple("[Ads] the initialisation is complete");
    };
    // Cleared before each attempt, so an earlier failure does not outlast a new try.
    HasInitFailed = false;
    Services::Ads().Initialize(Action<Status>{this, initialized});
}

// Forgets the old ad and restarts the wait. `IsLoaded` stays false until OnLoadResult has taken in
// the answer.
void JAdMob::LoadAds() {
    rewardedAd.reset();
    AdLoadTimer = 0;
    IsLoaded = EarnedReward = false;
    adUnitId = Settings::Text(JConfig::Instance->IsDev ? "ads.unit_id_dev" : "ads.unit_id");
    Services::Ads().LoadRewarded(
        adUnitId, Action<const AdLoadResult&>{this, [this](const AdLoadResult& result) { OnAdLoaded(result); }});
}

void JAdMob::OnAdLoaded(const AdLoadResult& result) {
    if (!result.Ad || !result.Error.empty()) {
        JLog::Simple("[Ads] no ad was loaded: {0}", result.Error);
        HasLoadedResult = LoadResult::Failed;
        return;
    }
    JLog::Simple("[Ads] loaded {0}", result.Ad->ResponseInfo);
    rewardedAd = result.Ad;
    // The handlers are attached before the load is announced, so the ad cannot be shown without
    // them.
    ListenTo(*rewardedAd);
    HasLoadedResult = LoadResult::Loaded;
    IsLoadedSpecialMediation =
        Contains(ToLower(rewardedAd->AdapterClassName), ToLower(Settings::Text("ads.special_network")));
}

void JAdMob::ListenTo(RewardedAd& ad) {
    const auto failedToOpen = [this](const std::string& error) {
        JLog::Simple("[Ads] failed to open: {0}", error);
        HasClosedResult = CloseResult::FailedToOpen;
    };
    ad.VerificationUserId = JAuth::Instance->Uid();
    ad.Paid = [](int64_t micros, const std::string& currency) {
        // The amount comes in millionths: 1500000 is logged as 1.5.
        JLog::Simple("[Ads] paid {0} {1}", micros / 1e6, currency);
    };
    ad.ImpressionRecorded = [] { JLog::Simple("[Ads] impression recorded"); };
    ad.Clicked = [] { JLog::Simple("[Ads] clicked"); };
    ad.Opened = [] { JLog::Simple("[Ads] opened"); };
    ad.Closed = Action<>{this, [this] { HasClosedResult = CloseResult::Closed; }};
    ad.FailedToOpen = Action<const std::string&>{this, failedToOpen};
}

void JAdMob::OnLoadResult() {
    // Taking the result out resets it, so one load is handled once and a failure shows its message
    // once.
    const LoadResult result = std::exchange(HasLoadedResult, LoadResult::None);
    if (result == LoadResult::None) return;
    IsLoaded = result == LoadResult::Loaded;
    if (!IsLoaded) ShowFailMessage();
}

void JAdMob::SetCallback(const Completion<int>& success, const Completion<>& fail) {
    CallbackReward = success;
    CallbackFail = fail;
}

bool JAdMob::Show(bool isShowPackageADs) {
    if (IsLoaded && rewardedAd && rewardedAd->CanShow()) {
        // The reward is only noted here. It is paid when the ad has closed.
        rewardedAd->Show(Action<>{this, [this] { EarnedReward = true; }});
        PlayingVideo = true;
        AdLoadTimer = 0;
        return true;
    }
    // The offer replaces the ad only once the wait is over, and the hook is tested before it is
    // called because it starts out null. When the offer opens, no callback runs yet: its closing
    // sets `IsShowPackageADs`, and OnCloseResult answers then.
    if (IsDoneLoadTime() && isShowPackageADs &&
        HOOK_IS_FILLED(JAdMob::ShowPackageAds, "PackagePromotions.cpp", "no packages stand in for the ad") &&
        ShowPackageAds())
        return false;
    ShowFailMessage();
    // With the limit at 15, a request after 14 seconds gets only the message, and one after 15
    // seconds also gets the reward.
    if (IsDoneLoadTime()) CallbackReward(Passed);
    return false;
}

void JAdMob::ShowFailMessage() {
    if (JSimpleMessage::Instance) JSimpleMessage::Instance->ShowMessage(OrvikTrans::Str("광고 로드 실패"));
}

void JAdMob::OnCloseResult() {
    // All is reset before the requester's callback runs: one that throws must not be paid again every frame.
    const bool wasShown = std::exchange(HasClosedResult, CloseResult::None) == CloseResult::Closed;
    const bool wasOffer = std::exchange(IsShowPackageADs, false);
    // Read before LoadAds, which clears `EarnedReward`.
    const bool wasEarned = wasShown && EarnedReward;
    PlayingVideo = false;
    LoadAds();

    if (!wasShown && !wasOffer) ShowFailMessage();
    // An earned ad reports 0, or 1 if it came through the special network. An ad that failed to
    // open, or a closed offer, reports 1. An ad closed before its reward calls the fail callback.
    if (wasEarned)
        CallbackReward(IsLoadedSpecialMediation ? Passed : Watched);
    else if (!wasShown || wasOffer)
        CallbackReward(Passed);
    else
        CallbackFail();
}
