#pragma once

#include "engine/scene/Component.h"

class Text;

// Shows the frame rate and its lowest mark in development builds.
class FPSDisplay : public Component {
public:
    float deltaTime = 0; // smoothed
    float minFps = __builtin_inff();

    void Clear();

private:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnResize() override;
    void Place();

    Ref<Text> label;
};
