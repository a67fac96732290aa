// Where a figure's body is, where its missiles leave and when in its animations it fires, in the figure's own units:
// what a figure's template says of it (`HeroLoadInfo`) and what its object keeps in battle (`CharInfo`).
#pragma once

#include "base/math/Vector.h"

struct FigureGeometry {
    float FireTimeInAttackAnimation = 0.66f;
    float FireTimeInDeathAnimation = 0.66f;
    Vec2 BodyCenterPos;
    float BodySize = 0.5f;
    // Missiles leave from the rim of this circle.
    Vec2 FireCenter;
    float FireRadius = 0.5f;
    float Height = 4;
};
