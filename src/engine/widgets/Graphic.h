#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

class DrawList;

// What the controls around a graphic do to its colours.
struct Shading {
    Color Tint;
    bool Grey = false;
};

// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    ::Color Color;
    // Whether the pointer stops here. It then goes to the nearest handler at or above the object.
    bool BlocksPointer = true;
    // Keeps its own colour under a pressed or greyed control, as a price that reads red when it can't be paid.
    bool KeepsColor = false;

    void SetAlpha(float alpha) { Color.A = alpha; }
    // Moves a second opacity, which multiplies the colour's, to `alpha`. A duration of 0 sets it at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = false);
    float FadeAlpha() const;

    // The list's transform is already the object's.
    virtual void Draw(DrawList& list, const Shading& shading) = 0;

private:
    double FadeClock() const;

    float fadeFrom = 1, fadeTo = 1, fadeDuration = 0;
    double fadeStart = 0;
    bool fadeIgnoresTimeScale = false;
};
