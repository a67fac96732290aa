#pragma once

#include "engine/scene/Component.h"

// Fades, disables or lets the pointer through everything at and below its object.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksPointer = true;

    // The product of the groups at and above an object.
    static float AlphaOf(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);
};
