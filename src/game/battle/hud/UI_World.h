// The canvas of the widgets that stand in the world: bars, balloons and captions.
#pragma once

#include "engine/scene/Component.h"

class UI_World : public Component {
public:
    static inline Ref<SceneObject> Root;

private:
    void OnCreate() override { Root = Object(); }
};
