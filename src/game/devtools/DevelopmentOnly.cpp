#include "game/devtools/DevelopmentOnly.h"

#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

COMPONENT(DevelopmentOnly, Component)

void DevelopmentOnly::OnCreate() {
    if (Application::IsDevelopment()) return;
    Log::Warning("[dev] " + Scenes::CurrentName() + " is for development builds only");
    // Nothing below starts, so that no tool changes the game's settings on its way out.
    Object().SetActive(false);
    Destroy(Object());
    Scenes::Load("Logo");
}
