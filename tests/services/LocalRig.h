/*
 * Drives the local services by hand: a request is started with a callback, then time is stepped in
 * fixed amounts until the answer comes. Sign-ups, sign-ins and calls share that one wait, so a
 * test reads as a sequence of finished requests.
 */
#pragma once

#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

// The local services without a game in front of them.
struct LocalRig {
    explicit LocalRig(const LocalOptions& options = LocalOptions::InMemory()) : Local(options, Player) {}

    void Step(int updates = 5, double seconds = 0.3) {
        for (int i = 0; i < updates; ++i)
            Local.Update(seconds);
    }

    // Starts an operation with the callback for its answer, and waits for that.
    template <class Result, class Start>
    Result Await(Start start) {
        std::optional<Result> answer;
        start([&](const Result& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered inside the call";
        // The loop has no limit of its own, so what is started must call back at some point.
        while (!answer)
            Step(1);
        return *answer;
    }

    AuthResult SignUp(const std::string& email = "aria@example.com", const std::string& password = "feathers") {
        return Await<AuthResult>([&](auto done) { Auth().CreateUser(email, password, done); });
    }

    AuthResult SignIn(const AuthCredential& credential) {
        return Await<AuthResult>([&](auto done) { Auth().SignIn(credential, done); });
    }

    AuthResult SignInAsGuest() {
        return Await<AuthResult>([&](auto done) { Auth().SignInAnonymously(done); });
    }

    FunctionResult Call(const std::string& name, const Value& request = Value::Object()) {
        return Await<FunctionResult>([&](auto done) { Local.Backend.Call(name, request, done); });
    }

    AuthService& Auth() { return Local.Backend.Auth(); }

    // Declared before Local, whose constructor takes it, so that it is built first and destroyed
    // last.
    FixedPrompter Player;
    LocalServices Local;
};
