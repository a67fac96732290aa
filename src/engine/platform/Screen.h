#pragma once

#include "base/math/Vector.h"

// The size of what the game draws on, in pixels. It is 1280 x 720 until a window or a test says otherwise.
namespace Screen {

int Width();
int Height();
Vec2 Size();
// The part that no notch or rounded corner hides, from the bottom left.
Bounds SafeArea();
// Turns a position in the window's own coordinates (y down, perhaps scaled by the desktop) into a screen point.
Vec2 FromWindowPoint(Vec2 windowPoint);

// Also makes the whole screen safe. `density` is the number of pixels to one of the window's coordinates.
void SetSize(int width, int height, float density = 1);
void SetSafeArea(const Bounds& area);

} // namespace Screen
