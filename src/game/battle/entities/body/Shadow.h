// The shadow on the ground under a character. It follows the character and shrinks as it rises.
#pragma once

#include "engine/scene/Component.h"

class JObject;

class Shadow : public Component {
public:
    Ref<JObject> Parent;
    float BaseSize = 1;

    void UpdatePos(bool onlyPos = false);

private:
    void OnCreate() override;
    void OnLateUpdate() override { UpdatePos(); }

    float orgScale = 1;
};
