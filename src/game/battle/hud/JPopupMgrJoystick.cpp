/*
 * Answers a request for the joystick popup with NotBuilt and null.
 */
#include "base/NotBuilt.h"
#include "game/ui/popups/JPopupMgr.h"

Ref<JPopup> JPopupMgr::MakeJoystickSelectPopup(bool softPause) {
    NotBuilt("JPopupMgr::MakeJoystickSelectPopup");
    return nullptr;
}
