// The canvas of the widgets that stand in the world: bars, balloons and captions.
#pragma once

#include "engine/scene/Component.h"

class UI_World : public Component {
public:
    static inline Ref<SceneObject> Root;

private:
    void OnCreate() override { Root = Object(); }
};

// The world's canvas in front of that one.
class UI_WorldFront : public Component {
public:
    static inline Ref<SceneObject> Root;

private:
    void OnCreate() override { Root = Object(); }
};
