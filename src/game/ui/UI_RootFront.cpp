/*
 * Sets up the front canvas and, if UseAutoMatch is on, fits it to the camera whenever it is shown
 * or resized.
 */
#include "game/ui/UI_RootFront.h"

#include "base/StaticReset.h"
#include "engine/scene/Reflect.h"
#include "game/ui/CanvasMatch.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/icons/equipment/UI_PopupEquipOption.h"

COMPONENT(UI_RootFront, Component, UseAutoMatch)

Ref<SceneObject> UI_RootFront::Root;
STATIC_RESET(UI_RootFront::Root = nullptr)

void UI_RootFront::SetCanvasScalerMatch() {
    MatchCanvasToCamera(Object());
}

void UI_RootFront::OnCreate() {
    Singleton::OnCreate();
    Root = Object();
    // Makes nothing if the main canvas has already made the help popup.
    UI_PopupHelp::CreateIfAbsent(Root);
    UI_PopupEquipOption::CreateIfAbsent(Root);
}

void UI_RootFront::OnResize() {
    if (UseAutoMatch) SetCanvasScalerMatch();
}
