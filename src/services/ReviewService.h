#pragma once

#include "services/Handler.h"

#include <string>

// Asks the player to review the game in the store. A flow is requested first and then launched.
class ReviewService {
public:
    // The error's name, empty on success.
    using Done = Handler<void(const std::string& error)>;

    virtual ~ReviewService() = default;

    virtual void RequestFlow(Done done) = 0;
    virtual void LaunchFlow(Done closed) = 0;
};
