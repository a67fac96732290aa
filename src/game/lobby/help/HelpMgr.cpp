#include "game/lobby/help/HelpMgr.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(HelpMgr, Component)

void HelpMgr::SetTutorialFinger(const Ref<SceneObject>& trans, float scale) {
    NotBuilt("HelpMgr::SetTutorialFinger");
}

void HelpMgr::RemoveFinger() {
    NotBuilt("HelpMgr::RemoveFinger");
}
