/*
 * Sums a power curve, a fixed 10 and, past level 99, a second and steeper curve.
 */
#include "rules/AccountLevel.h"

#include "base/math/Numeric.h"

#include <cmath>

int AccountLevel::NeedExp(int level) {
    constexpr int LastGentleLevel = 99;
    float exp = std::pow(float(level), 1.75f) + 10;
    // At level 100 this adds 1, for a total of 3173.
    if (level > LastGentleLevel) exp += std::pow(float(level - LastGentleLevel), 2.75f);
    return RoundToInt(exp);
}
