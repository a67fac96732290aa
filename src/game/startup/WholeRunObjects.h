// Makes the objects that carry the game's managers, unless they have survived from an earlier scene. It stands first in
// each start-up scene, so any of those can begin a run, and a restart gets back exactly what it ended.
#pragma once

#include "engine/scene/Component.h"

class WholeRunObjects : public Component {
public:
    // In order of creation. A surviving copy is recognised by its name.
    std::vector<Ref<SceneObject>> Templates;

private:
    void OnCreate() override;
};
