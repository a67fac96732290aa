// A spot on a map that brings out the next enemies, once, when the hero comes near.
#pragma once

#include "engine/scene/Component.h"

class RegenTrigger : public Component {
public:
    float Radius = 3;
    // It has fired.
    bool IsTrigger = false;
    // It cannot fire until the timer has passed the delay.
    float Timer = 0.5f;
    float Delay = 2.5f;

private:
    void OnStart() override;
    void OnUpdate() override;
};
