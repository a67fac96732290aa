#pragma once

#include "game/framework/Singleton.h"

struct ConsentRequest;

// Obtains the player's consent to personalised ads, where the law asks for it, before the ads client starts.
class OvUmpManager : public SingletonAllTime<OvUmpManager> {
public:
    // The player falls under the regulation, so the options offer the form again.
    bool IsEU = false;
    // A form is loading or on screen.
    bool IsDoneLoad = false;
    // What the last callback was told.
    bool HasConsent = false;

    // Shows the form if it is required. The callback learns whether ads may be requested; a request made while a form
    // is showing gets no answer of its own.
    void ShowPrivacyOptions(const Action<bool>& callback);
    // As if the device stood in a regulated region. Without an id it is this device.
    void ShowPrivacyOptionsTest(const Action<bool>& callback, bool reset = false, const std::string& diviceID = "");
    // Shows the form again.
    void Show(const Action<>& callback = {});
    // The answer to the last update request; an empty error is none.
    void OnConsentInfoUpdated(const std::string& consentError);

private:
    void Request(const ConsentRequest& request, const Action<bool>& callback);
    void ShowRequiredForm();
    void Answer(bool canRequestAds);

    // The caller of the last update request.
    Action<bool> mCallback;
};
