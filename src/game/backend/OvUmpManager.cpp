/*
 * Asks the consent service whether ads may be requested and reports the answer to the caller. Both
 * privacy requests pass through Request, which updates the consent information;
 * OnConsentInfoUpdated then answers at once or has the required form shown first. Answer ends that
 * path by recording HasConsent and running the stored callback. Show stands apart: it loads and
 * opens the form without touching HasConsent.
 */
#include "game/backend/OvUmpManager.h"

#include "engine/scene/Reflect.h"
#include "services/ConsentService.h"
#include "services/DeviceService.h"
#include "services/Services.h"

COMPONENT(OvUmpManager, Component)

using ConsentAction = Action<const std::string&>;

void OvUmpManager::ShowPrivacyOptions(const Action<bool>& callback) {
    Request({}, callback);
}

void OvUmpManager::ShowPrivacyOptionsTest(const Action<bool>& callback, bool reset, const std::string& diviceID) {
    // Comes before the request, so that the update starts from cleared consent.
    if (reset) Services::Consent().Reset();
    Request({.RegulatedTestDevice = diviceID.empty() ? Services::Device().UniqueId() : diviceID}, callback);
}

void OvUmpManager::Request(const ConsentRequest& request, const Action<bool>& callback) {
    // Stored before the update starts, so that Answer finds this caller whenever the reply comes.
    // There is one slot, and a new request replaces the earlier caller.
    mCallback = callback;
    Services::Consent().Update(request,
                               ConsentAction{this, [this](const std::string& error) { OnConsentInfoUpdated(error); }});
}

void OvUmpManager::OnConsentInfoUpdated(const std::string& consentError) {
    // After an error the status is not read, and IsEU keeps its earlier value.
    if (!consentError.empty()) return Answer(false);
    const ConsentStatus status = Services::Consent().Status();
    IsEU = status == ConsentStatus::Required || status == ConsentStatus::Obtained;
    // Only Required waits for a form. Obtained answers true without one, and Unknown answers
    // false.
    status == ConsentStatus::Required ? ShowRequiredForm() : Answer(status != ConsentStatus::Unknown);
}

void OvUmpManager::ShowRequiredForm() {
    if (std::exchange(IsDoneLoad, true)) return;
    const auto dismissed = [this](const std::string& error) {
        // Cleared before Answer, so that a callback which makes a new request can have the form
        // shown again.
        IsDoneLoad = false;
        Answer(error.empty() && Services::Consent().CanRequestAds());
    };
    Services::Consent().LoadAndShowFormIfRequired(ConsentAction{this, dismissed});
}

void OvUmpManager::Answer(bool canRequestAds) {
    HasConsent = canRequestAds;
    mCallback(canRequestAds);
}

void OvUmpManager::Show(const Action<>& callback) {
    if (std::exchange(IsDoneLoad, true)) return;
    const auto loaded = [this, callback](const std::string& error) {
        IsDoneLoad = false;
        if (error.empty())
            Services::Consent().ShowForm(ConsentAction{nullptr, callback});
        else
            Log::Warning("cannot load the consent form: " + error);
    };
    Services::Consent().LoadForm(ConsentAction{this, loaded});
}
