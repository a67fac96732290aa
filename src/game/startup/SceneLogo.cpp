/*
 * Asks for the title scene on the first update; IsFinish stops later ones repeating it.
 */
#include "game/startup/SceneLogo.h"

#include "engine/scene/Reflect.h"
#include "game/framework/scenes/JScene.h"

COMPONENT(SceneLogo, Component, IsDev)

void SceneLogo::OnUpdate() {
    if (!std::exchange(IsFinish, true)) JScene::Instance->NextScene(IsDev ? "Title_dev" : "Title");
}
