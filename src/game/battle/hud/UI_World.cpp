/*
 * Finds a world widget by key in the list of the UI_World on Root, which OnCreate must have set
 * before.
 */
#include "game/battle/hud/UI_World.h"

#include "engine/scene/Reflect.h"

RECORD(UI_Pair, key, o)
COMPONENT(UI_World, Component, ui_modules)
COMPONENT(UI_WorldFront, Component)

Ref<SceneObject> UI_World::GetUIModule(std::string_view key) {
    for (const UI_Pair& module : Root->GetComponent<UI_World>()->ui_modules)
        if (module.key == key) return module.o;
    // Callers get null for an unknown key; of two equal keys the earlier entry wins.
    return nullptr;
}
