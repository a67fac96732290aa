/*
 * Keeps one process-wide record of the drawing area's size, safe part and pixel density, which the
 * setters change and the other functions read.
 */
#include "engine/platform/Screen.h"

#include "base/StaticReset.h"

namespace {

struct Display {
    Vec2 Size{1280, 720};
    Bounds SafeArea{{0, 0}, Size};
    float Density = 1;
};

Display display;
STATIC_RESET(display = {})

} // namespace

int Screen::Width() {
    return static_cast<int>(display.Size.X);
}

int Screen::Height() {
    return static_cast<int>(display.Size.Y);
}

Vec2 Screen::Size() {
    return display.Size;
}

Bounds Screen::SafeArea() {
    return display.SafeArea;
}

Vec2 Screen::FromWindowPoint(Vec2 windowPoint) {
    return {windowPoint.X * display.Density, display.Size.Y - windowPoint.Y * display.Density};
}

void Screen::SetSize(int width, int height, float density) {
    // SafeArea is left out, so its initialiser takes it from the new Size. Call SetSafeArea after
    // this.
    display = {.Size = Vec2(width, height), .Density = density};
}

void Screen::SetSafeArea(const Bounds& area) {
    display.SafeArea = area;
}
