// The arithmetic of the stat and damage code. Halves round to the even neighbour.
#pragma once

#include "base/math/Numeric.h"

namespace OrvikUtils {

class OrvikMath {
public:
    static int64_t Max(int64_t a, int64_t b) { return ::Max(a, b); }
    static int64_t Min(int64_t a, int64_t b) { return ::Min(a, b); }
    static int64_t RoundToLong(double v) { return RoundToInt64(v); }
    static double IntRound(double value, int digit) { return Round(value, digit); }

    // Counter-clockwise, in radians.
    static Vec2 Rotate(Vec2 v, float delta);
};

} // namespace OrvikUtils
