#pragma once

#include "base/math/Vector.h"

// The part of the world that the screen shows. Screen points are pixels from the bottom left, y up.
struct View {
    Vec2 Center;
    // Half the visible height, in world units.
    float OrthographicSize = 3.6f;
    Vec2 PixelSize = {1280, 720};

    // Screen pixels to a world unit.
    float Scale() const;
    Bounds WorldBounds() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
};
