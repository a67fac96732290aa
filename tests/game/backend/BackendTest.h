#pragma once

#include "game/GameTest.h"
#include "game/backend/JAuth.h"
#include "game/backend/JCloudFunction.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "services/local/LocalServices.h"

// A game with the backend's clients, in front of the embedded server.
class BackendTest : public GameTest {
protected:
    static constexpr const char* Email = "aria@example.com";
    static constexpr const char* Password = "feathers";

    BackendTest() {
        Add<JConfig>();
        Add<JServerTime>()->Init(StartMs);
        Add<JOption>();
        Add<JUser>();
        Add<JAuth>();
        Add<JCloudFunction>();
    }

    // The service has a user, as if from an earlier run; the game does not know yet.
    void KeepUser(const std::string& email = Email) {
        Local->Backend.Auth().CreateUser(email, Password, {});
        Settle();
    }

    // Afterwards server calls go through.
    void SignIn(const std::string& email = Email) {
        KeepUser(email);
        JAuth::Instance->Init();
        Settle();
    }

    // Long enough for any chain of answers that nobody has delayed.
    static void Settle() { RunFrames(10); }
};
