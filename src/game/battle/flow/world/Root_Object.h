#pragma once

#include "engine/scene/Component.h"

// The object of the battle scene under which pools of missiles and other loose things are kept.
class Root_Object : public Component {
public:
    static inline Ref<SceneObject> Root;

private:
    void OnCreate() override { Root = Object(); }
};
