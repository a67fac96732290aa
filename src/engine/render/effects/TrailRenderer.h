#pragma once

#include "base/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

// A ribbon along the path that its object has just travelled, tapering and fading towards its tail.
class TrailRenderer : public Drawable {
public:
    // Stretched along the ribbon with its right edge at the head. Without one the ribbon is a soft band.
    class Sprite Sprite;
    float Lifetime = 0.25f;
    // In world units.
    float StartWidth = 0.15f, EndWidth = 0;
    Color StartColor;
    // The start colour when absent. The ribbon fades out either way.
    std::optional<Color> EndColor;
    bool Additive = false;
    bool Emitting = true;

    // Forgets the path, as after a jump to a new place. Hiding does so too.
    void Clear() { points.clear(); }
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 Position;
        double Time;
    };

    void OnHide() override;
    void OnLateUpdate() override;
    Vec2 NormalAt(size_t index) const;

    // Oldest first.
    std::vector<Point> points;
};
