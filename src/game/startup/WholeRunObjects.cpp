/*
 * Copies a template only when no object bears its name, and gives the copy that exact name so
 * later scenes find it.
 */
#include "game/startup/WholeRunObjects.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"

COMPONENT(WholeRunObjects, Component, Templates)

void WholeRunObjects::OnCreate() {
    for (const Ref<SceneObject>& source : Templates)
        if (!Scenes::Find(source->Name)) Instantiate(source)->Name = source->Name;
}
