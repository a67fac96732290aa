#pragma once

#include "base/Vector.h"

// The part of the world that the screen shows. Screen points are pixels from the bottom left, y up.
struct View {
    Vector2 Center;
    // Half the visible height, in world units.
    float OrthographicSize = 3.6f;
    Vector2 PixelSize = {1280, 720};

    // Screen pixels to a world unit.
    float Scale() const;
    Rect WorldBounds() const;
    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(Vector2 worldPoint) const;
};
