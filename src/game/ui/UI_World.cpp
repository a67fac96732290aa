/*
 * Publishes this object as Root and indexes its listed modules by key for static lookup.
 */
#include "game/ui/UI_World.h"

#include "base/StaticReset.h"
#include "engine/scene/Reflect.h"

RECORD(UI_Pair, key, o)
COMPONENT(UI_World, Component, ui_modules)
COMPONENT(UI_WorldFront, Component)
STATIC_RESET(UI_World::Root = nullptr; UI_World::modules.clear(); UI_WorldFront::Root = nullptr;
             UI_WorldFront::modules.clear())

void UI_World::OnCreate() {
    Root = Object();
    // The map outlives the object, so a former one's entries are dropped first.
    modules.clear();
    for (const UI_Pair& module : ui_modules)
        modules.Add(module.key, module.o);
}

Ref<SceneObject> UI_World::GetUIModule(std::string_view key) {
    return modules.GetOr(key);
}
