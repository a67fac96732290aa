#pragma once

#include "base/data/Value.h"
#include "game/GameTest.h"

class SceneTitle2;

// The real start of the game, with all its managers, in front of the embedded server.
class StartupTest : public GameTest {
protected:
    // Signs an account up and loads the logo scene; the frames do the rest.
    StartupTest();

    static Ref<SceneTitle2> Title();
    // Runs the title until it waits for the touch, and throws when it never does.
    static void FinishTitle();
    // Marks the intro as seen, and the days of attendance that the login opened as collected, and leaves the finished
    // title.
    void EnterLobby();
    // A server function as the account, made an operator for the call. Throws unless it succeeds.
    Value Call(const std::string& function, const Value& request = Value::Object());
    // Long enough for any chain of answers that nobody has delayed.
    static void Settle() { RunSeconds(0.5f); }
};

// A fresh account that has logged in. The title is still showing.
class AccountTest : public StartupTest {
protected:
    AccountTest() { FinishTitle(); }
};
