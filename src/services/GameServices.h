#pragma once

#include "base/data/Enum.h"
#include "services/Handler.h"

#include <string>

ENUM(SignInStatus, Success, InternalError, Canceled)

// The phone platforms' own player sign-in. What it hands out becomes a credential for the backend.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void Authenticate(Handler<void(SignInStatus)> done) = 0;
    virtual void RequestServerSideAccess(bool forceRefreshToken, Handler<void(const std::string& code)> done) = 0;

    // The token is empty when the platform has none to give.
    virtual void RequestGameCenterToken(Handler<void(const std::string& token)> done) = 0;
};
