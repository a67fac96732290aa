#pragma once

#include "services/Handler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AdapterStatus {
    std::string Name;
    std::string State;
};

// One loaded video ad. It can be shown once; the events tell how that went.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(Handler<void()> rewardEarned) = 0;

    std::string ResponseInfo;
    std::string AdapterClassName;
    std::string VerificationUserId;

    Handler<void(int64_t micros, const std::string& currencyCode)> Paid;
    Handler<void()> ImpressionRecorded, Clicked, Opened, Closed;
    Handler<void(const std::string& error)> FailedToOpen;
};

struct AdLoadResult {
    std::shared_ptr<RewardedAd> Ad;
    std::string Error;
};

// Rewarded video ads. Every event arrives on the main thread.
class AdService {
public:
    // Absent when the service could not start.
    using InitializationStatus = std::optional<std::vector<AdapterStatus>>;

    virtual ~AdService() = default;

    virtual void SetPauseDuringAds(bool pause) = 0;
    virtual void Initialize(Handler<void(const InitializationStatus&)> done) = 0;

    // Tells every mediation network that the player consented to personalised ads.
    virtual void GrantMediationConsent() = 0;

    virtual void LoadRewarded(const std::string& unitId, Handler<void(const AdLoadResult&)> done) = 0;
};
