/*
 * Gives each call of the guide a body that passes the method's own name to NotBuilt and does
 * nothing more, so arguments are ignored, StartHelp does not call its callback, and IsTalking
 * stays unchanged.
 */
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

void HelpMgr::SetTutorialFingers(int, const Ref<SceneObject>&, float) {
    NotBuilt("HelpMgr::SetTutorialFingers");
}

void HelpMgr::RemoveFingerAll() {
    NotBuilt("HelpMgr::RemoveFingerAll");
}

void HelpMgr::StartHelp(int, bool, const Completion<>&) {
    NotBuilt("HelpMgr::StartHelp");
}

void HelpMgr::Resume() {
    NotBuilt("HelpMgr::Resume");
}
