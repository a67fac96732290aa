// The title screen, which turns a cold start into a signed-in player with all data in memory. It starts the services
// one after another, loads the tables and logs in, while a gauge shows how far it is. Then a touch starts the game.
#pragma once

#include "base/data/Enum.h"
#include "engine/scene/Component.h"
#include "game/backend/requests/Request.h"
#include "game/framework/StateMachine.h"

class Button;
class Text;
class UI_Gauge;

// A start runs: auth, logo, set_tables, preload, wait_for_store, sync_data, ready, wait_for_start.
ENUM(TitleState, logo, set_tables, preload, wait_for_store, auth, sync_data, retry_popup, ready, wait_for_start)

class SceneTitle2 : public Component {
public:
    Ref<Button> StartButton;
    Ref<SceneObject> ObjTouch;
    Ref<Text> TextTouch, TextVer, TextCI;
    bool IsDev = false, IsDevForTest = false, IsDevForDodge = false;
    int RetryCount = 0;
    // May run past 100.
    float PreparePercentages = 0;
    Ref<UI_Gauge> GaugePrepare;
    Entity::StateMachine<TitleState> State{TitleState::auth};
    // The identifier that the login sends: the device's advertising identifier, or else the account's.
    std::string Adid;

    static bool IsFakePlatform();

    void UpdatePrepareGauge();
    void SetAdidAndSetRealtimeDB();
    void RequestAndSetAdid();
    void RequestIDFA();
    void Login();
    // Carries a guest account's progress over, and then logs in.
    void TransferData();
    void CheckStartGame() { StartGame(); }
    void StartGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Step();
    void AskForConsent();
    void WaitForAds();
    void LoadTables();
    void Preload();
    void WaitForStore();
    void SyncData();
    void OfferRetry();
    void Finish();
    void InviteTouch();

    void OnLoggedIn(const Value& reply);
    ErrorCallback RetryWith(void (SceneTitle2::*call)());
};
