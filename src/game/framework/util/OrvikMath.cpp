/*
 * Turns a vector by an angle; (1, 0) by pi/2 becomes about (0, 1).
 */
#include "game/framework/util/OrvikMath.h"

#include <cmath>

Vec2 OrvikUtils::OrvikMath::Rotate(Vec2 v, float delta) {
    const float cos = std::cos(delta), sin = std::sin(delta);
    return {v.X * cos - v.Y * sin, v.X * sin + v.Y * cos};
}
