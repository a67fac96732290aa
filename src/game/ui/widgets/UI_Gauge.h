// A bar that shows how full something is.
#pragma once

#include "engine/scene/Component.h"

class DebuffIndicator;

class UI_Gauge : public Component {
public:
    // The front bar, a filled image.
    Ref<SceneObject> Body;

    Ref<SceneObject> BG;
    Ref<class DebuffIndicator> DebuffIndicator;

    void Init(bool onStart);
    // Fills to a fraction from 0 to 1, at once or over `duration` seconds.
    void SetPercentage(float percentage, bool directly, float duration);
};
