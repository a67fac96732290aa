/*
 * Works out a fade's opacity from its two ends and a clock reading whenever it is asked for, so
 * nothing has to update it per frame.
 */
#include "engine/widgets/Graphic.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"

COMPONENT(Graphic, Component, Color, BlocksPointer, KeepsColor)

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Read before the other fields change, so that a fade begun during another goes on from the
    // opacity shown now.
    fadeFrom = FadeAlpha();
    fadeTo = alpha;
    fadeDuration = duration;
    fadeIgnoresTimeScale = ignoreTimeScale;
    fadeStart = FadeClock();
}

float Graphic::FadeAlpha() const {
    if (fadeDuration <= 0) return fadeTo;
    return Lerp(fadeFrom, fadeTo, static_cast<float>(FadeClock() - fadeStart) / fadeDuration);
}

double Graphic::FadeClock() const {
    return fadeIgnoresTimeScale ? Time::UnscaledNow : Time::Now;
}
