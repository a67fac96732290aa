#pragma once

#include <span>

// What one child of a row or column asks for along it.
struct SpaceClaim {
    float Size = 0;
    float Grow = 0;
    // Its size was measured rather than stated, so it may be squeezed.
    bool Yields = false;
};

// Rewrites each claim's size. Those that grow divide what the others leave, by weight. When the space is too small,
// the largest of those that yield are cut first, so that a long text gives way before a short label does.
void ShareSpace(std::span<SpaceClaim> claims, float space);
