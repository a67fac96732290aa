// Leads the battle scene from its load to the fade-in, a step a frame. On the first wave of a battle it also makes the
// hero and the pets, who outlast the later loads.
#pragma once

#include "engine/scene/Component.h"

class Text;
class UI_Gauge;

class SceneGame : public Component {
public:
    Ref<UI_Gauge> GaugeLoading;
    Ref<Text> TextProgress;
    // The plain loading screen, and that of a chapter which plays on by itself.
    Ref<SceneObject> ObjLoading, ObjLoadingInfo;
    Ref<SceneObject> ObjChat;

    bool DonePreload = false, DoneInitPool = false, DonePrepare = false;
    bool StartEnemyPrepare = false, DoneEnemyPrepare = false, DoneInit = false;
    float Per = 0; // 1 is all

    static void SetGameSound();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Preload();
    void BeginBattle();
    void AwaitHero();
    void PrepareWave();
    void Reveal();
    Routine StartGameMgrInitPercent();
    void AdvanceProgress();
    void ShowProgress(float fraction);
    void ShowLoadingScreen(bool show);
};
