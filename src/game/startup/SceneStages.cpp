#include "game/startup/SceneStages.h"

#include "engine/scene/Reflect.h"
#include "game/framework/scenes/JScene.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "services/CrashLogService.h"
#include "services/Services.h"

COMPONENT(SceneStages, Component)

// The scene's layer lies beneath everything that the map opens as it comes up, as the result of a run that has just
// ended, whose back key must not lead past it to the lobby.
void SceneStages::OnCreate() {
    UI_BackKey::Attach(*this, "lobby", {nullptr, [] { JScene::Instance->NextScene("Lobby"); }});
}

void SceneStages::OnStart() {
    Services::CrashLog().Log("[scene] stage");
    if (const Ref<UI_TopBar> topBar = UI_TopBar::Instance) {
        topBar->ObjMail->SetActive(false);
        topBar->ObjHelp->SetActive(false);
    }
    if (LimitedEventData::Instance) LimitedEventData::Instance->Refresh();
}
