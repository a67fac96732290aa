#include "game/devtools/DevelopmentOnly.h"

#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"

COMPONENT(DevelopmentOnly, Component)

void DevelopmentOnly::OnCreate() {
    if (Application::IsDevelopment()) return;
    Log::Warning("[dev] " + Scenes::CurrentName() + " is for development builds only");
    Scenes::Load("Logo");
}
