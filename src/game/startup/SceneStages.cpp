#include "game/startup/SceneStages.h"

#include "engine/scene/Reflect.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JScene.h"
#include "game/lobby/UI_TopBar.h"
#include "game/player/events/LimitedEventData.h"
#include "services/CrashLogService.h"
#include "services/Services.h"

COMPONENT(SceneStages, Component)

namespace {

constexpr const char* BackKeyLayer = "lobby";

} // namespace

void SceneStages::OnStart() {
    Services::CrashLog().Log("[scene] stage");
    JHardwareKeyListener::Instance->Push([] { JScene::Instance->NextScene("Lobby"); }, BackKeyLayer);
    if (const Ref<UI_TopBar> topBar = UI_TopBar::Instance) {
        topBar->ObjMail->SetActive(false);
        topBar->ObjHelp->SetActive(false);
    }
    if (LimitedEventData::Instance) LimitedEventData::Instance->Refresh();
}

void SceneStages::OnDestroy() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}
