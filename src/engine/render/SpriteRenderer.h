#pragma once

#include "base/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

// Shows one picture in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    class Sprite Sprite;
    struct Color Color;
    bool FlipX = false, FlipY = false;
    bool Additive = false;
    // From 0 to 1: how far the picture is washed to white.
    float Flash = 0;
    // A sliced picture covers Size, in local units, and keeps its borders unstretched.
    bool Sliced = false;
    Vec2 Size;

    // What the picture covers in the object's own space, before flipping.
    Bounds LocalBounds() const;
    void Draw(DrawList& list) override;
};
