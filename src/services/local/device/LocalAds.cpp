/*
 * Stands in for rewarded ads and the consent form, with the Prompter asking the player and the
 * Courier delivering the answers, failed ones included. A loaded ad can be shown once and reports
 * its opening, reward and closing through the events of RewardedAd. Consent needs an Update before
 * its status is known; the player's choice is then kept in DeviceStorage, and CanRequestAds is
 * worked out from both.
 */
#include "services/local/device/LocalAds.h"

#include "services/local/Courier.h"
#include "services/local/device/DeviceStorage.h"
#include "services/local/device/Prompter.h"

namespace {

constexpr std::string_view ConsentKey = "ad_consent";

// The pending handlers hold the ad through shared_from_this, so it lives until it closes even if
// the game lets go of it. It must therefore be owned by a shared_ptr, as LoadRewarded makes it.
class PlaceholderAd final : public RewardedAd, public std::enable_shared_from_this<PlaceholderAd> {
public:
    PlaceholderAd(Courier& courier, Prompter& prompter) : courier(courier), prompter(prompter) {}

    bool CanShow() const override { return !wasShown; }

    void Show(Handler<void()> rewardEarned) override {
        // Spent from the moment of asking, not when the ad opens: a second Show before the first
        // is answered fails, and so does a retry after a failure.
        const bool isSpent = std::exchange(wasShown, true);
        courier.Answer(Operation::AdsShow, [ad = shared_from_this(), rewardEarned, isSpent](bool failed) {
            failed || isSpent ? ad->FailedToOpen("The ad could not be shown") : ad->Play(rewardEarned);
        });
    }

private:
    void Play(const Handler<void()>& rewardEarned) {
        Opened();
        ImpressionRecorded();
        prompter.PlayAd([ad = shared_from_this(), rewardEarned](bool watchedToTheEnd) {
            // The reward comes before the closing, so a game that acts on Closed already knows of
            // it. Stopping early gives only Closed.
            if (watchedToTheEnd) rewardEarned();
            ad->Closed();
        });
    }

    Courier& courier;
    Prompter& prompter;
    bool wasShown = false;
};

} // namespace

void LocalAds::Initialize(Handler<void(const InitializationStatus&)> done) {
    courier.Answer(Operation::AdsInit, [this, done](bool failed) {
        // A failure is told by a status that lists no adapters.
        done(failed ? InitializationStatus() : std::vector<AdapterStatus>{{AdapterName, "Ready"}});
    });
}

void LocalAds::LoadRewarded(const std::string& unitId, Handler<void(const AdLoadResult&)> done) {
    courier.Answer(Operation::AdsLoad, [this, unitId, done](bool failed) {
        if (failed) return done({.Error = "No fill"});
        const auto ad = std::make_shared<PlaceholderAd>(courier, prompter);
        ad->AdapterClassName = AdapterName;
        ad->ResponseInfo = AdapterName + " for " + unitId;
        done({.Ad = ad});
    });
}

void LocalConsent::Update(const ConsentRequest& request, Done done) {
    courier.Answer(Operation::ConsentUpdate, [this, request, done](bool failed) {
        // needsConsent is left as it was, so a failed refresh does not undo an earlier answer.
        if (failed) return done("The consent information is unavailable");
        needsConsent = IsRegulatedRegion || !request.RegulatedTestDevice.empty();
        done("");
    });
}

ConsentStatus LocalConsent::Status() const {
    // Empty until an Update succeeds, which differs from a known false.
    if (!needsConsent) return ConsentStatus::Unknown;
    if (!*needsConsent) return ConsentStatus::NotRequired;
    // The game takes "obtained" for a yes, so a player who declined is asked again at the next start.
    return storage.Get(ConsentKey) == true ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool LocalConsent::CanRequestAds() const {
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

void LocalConsent::Reset() {
    // The status is Unknown again until the next Update, and the stored yes is withdrawn too.
    needsConsent.reset();
    storage.Set(ConsentKey, false);
}

void LocalConsent::LoadAndShowFormIfRequired(Done dismissed) {
    LoadForm([this, dismissed](const std::string& error) {
        // An empty error means success. When no form is required, dismissed is called at once with
        // that empty text, and a loading error is passed on unchanged.
        error.empty() && Status() == ConsentStatus::Required ? ShowForm(dismissed) : dismissed(error);
    });
}

void LocalConsent::LoadForm(Done loaded) {
    courier.Answer(Operation::ConsentForm, [loaded](bool failed) { loaded(failed ? "The form is unavailable" : ""); });
}

void LocalConsent::ShowForm(Done dismissed) {
    prompter.AskForConsent([this, dismissed](bool consented) {
        // Stored before the answer is sent, so Status already reflects the choice when dismissed
        // runs. Declining is no error either and gives the same empty text.
        storage.Set(ConsentKey, consented);
        courier.Send(Operation::ConsentForm, [dismissed] { dismissed(""); });
    });
}
