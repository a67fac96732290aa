#pragma once

#include "game/framework/Singleton.h"

class BackendApp;

// The build's switches, and the identifiers by which the backend knows the game.
class JConfig : public SingletonAllTime<JConfig> {
public:
    JConfig();

    std::string APP_ID_ANDROID, APP_ID_IOS, PROJECT_ID, API_KEY;

    // The title scene sets these when it starts.
    bool IsDev = false;
    bool IsTestDev = false;
    bool IsTestDodge = false;
    bool IsOneStore = false;

    // True until the lobby has shown its first-entry popups.
    bool TitleToLobbyFirst = true;

    const std::string& GetAppId() const;
    BackendApp& DefaultApp() const;

private:
    // The app instance last made.
    mutable BackendApp* app = nullptr;
};
