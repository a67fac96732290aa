#pragma once

#include "engine/scene/Component.h"

// The way out of a cleared wave. Its look tells what lies behind it: an ordinary wave, a boss, or the end of the stage.
class Portal : public Component {
public:
    Ref<SceneObject> ObjNormal, ObjBoss, ObjComplete;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
};
