// The scene object "data", which carries the player's data and the battle records for the whole run.
#pragma once

#include "engine/scene/Scenes.h"

// Makes it when the game was started in a scene that has none.
inline Ref<SceneObject> DataObject() {
    const Ref<SceneObject> found = Scenes::Find("data");
    return found ? found : SceneObject::Create("data");
}
