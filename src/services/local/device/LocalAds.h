#pragma once

#include "services/AdService.h"
#include "services/ConsentService.h"

class Courier;
class DeviceStorage;
class Prompter;

// Rewarded ads that are a short placeholder.
class LocalAds final : public AdService {
public:
    LocalAds(Courier& courier, Prompter& prompter) : courier(courier), prompter(prompter) {}

    // The placeholder is drawn by the game's own frames, which therefore go on.
    void SetPauseDuringAds(bool) override {}
    void Initialize(Handler<void(const InitializationStatus&)> done) override;
    void GrantMediationConsent() override { HasMediationConsent = true; }
    void LoadRewarded(const std::string& unitId, Handler<void(const AdLoadResult&)> done) override;

    std::string AdapterName = "PlaceholderAdapter";
    bool HasMediationConsent = false;

private:
    Courier& courier;
    Prompter& prompter;
};

// Consent to personalised ads. It is asked for only where the device is set to stand in a regulated region, and the
// answer is kept on the device.
class LocalConsent final : public ConsentService {
public:
    LocalConsent(Courier& courier, Prompter& prompter, DeviceStorage& storage)
        : courier(courier), prompter(prompter), storage(storage) {}

    void Update(const ConsentRequest& request, Done done) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    void Reset() override;
    void LoadAndShowFormIfRequired(Done dismissed) override;
    void LoadForm(Done loaded) override;
    void ShowForm(Done dismissed) override;

    bool IsRegulatedRegion = false;

private:
    Courier& courier;
    Prompter& prompter;
    DeviceStorage& storage;
    // Absent until the first update.
    std::optional<bool> needsConsent;
};
