#pragma once

#include "engine/templates/Templates.h"
#include "game/AccountTest.h"
#include "game/ui/UI_Root.h"

#include <string_view>

// An account that has come into the lobby and let it settle for a second, where screens are made under the UI's root.
class LobbyAccountTest : public AccountTest {
protected:
    LobbyAccountTest() {
        EnterLobby();
        RunSeconds(1);
    }

    // A copy of the template at `path`, made under the UI's root as the lobby makes its screens.
    template <class T>
    static Ref<T> Place(std::string_view path) {
        return Instantiate(Templates::Load<T>(path), UI_Root::Root);
    }
};
