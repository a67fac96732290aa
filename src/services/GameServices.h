#pragma once

#include "base/Enum.h"
#include "services/Callback.h"

#include <string>

ENUM(SignInStatus, Success, InternalError, Canceled)

// The phone platforms' own player sign-in. What it hands out becomes a credential for the backend.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void Authenticate(Callback<void(SignInStatus)> done) = 0;
    virtual void RequestServerSideAccess(bool forceRefreshToken, Callback<void(const std::string& code)> done) = 0;

    // The token is empty when the platform has none to give.
    virtual void RequestGameCenterToken(Callback<void(const std::string& token)> done) = 0;
};
