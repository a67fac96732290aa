// Marks the place in the HUD under which dropped equipment is shown.
#pragma once

#include "engine/scene/Component.h"

class UI_Dropped : public Component {
public:
    static inline Ref<SceneObject> Root;

private:
    void OnCreate() override { Root = Object(); }
};
