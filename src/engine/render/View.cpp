/*
 * Maps between pixels and world units about Center; the height alone sets the scale.
 */
#include "engine/render/View.h"

float View::Scale() const {
    // 720 / (2 * 3.6) gives 100 pixels to a unit.
    return PixelSize.Y / (2 * OrthographicSize);
}

Bounds View::WorldBounds() const {
    return Bounds::Around(Center, PixelSize / Scale());
}

Vec2 View::ScreenToWorld(Vec2 screenPoint) const {
    return Center + (screenPoint - PixelSize / 2) / Scale();
}

Vec2 View::WorldToScreen(Vec2 worldPoint) const {
    return (worldPoint - Center) * Scale() + PixelSize / 2;
}
