#pragma once

#include "services/Handler.h"

#include <string>

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool UnderAgeOfConsent = false;

    // For testing: treats the device with this id as standing in a regulated region.
    std::string RegulatedTestDevice;
};

// The player's consent to personalised ads, and the form that asks for it.
class ConsentService {
public:
    // The error is empty on success.
    using Done = Handler<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequest& request, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;

    virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;
    virtual void LoadForm(Done loaded) = 0;
    virtual void ShowForm(Done dismissed) = 0;
};
