// The questions that missiles ask about the characters around them.
#pragma once

#include "base/math/Vector.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class JEnemy;
class JObject;

namespace Targeting {

using Characters = std::vector<Ref<JEnemy>>;
// The point of a character that is measured to.
using PointOf = Vec3 (*)(const JEnemy&);

// Both are with height.
Vec3 AimPoint(const JEnemy& character);
Vec3 Feet(const JEnemy& character);
// A unit vector in the plane, or zero.
inline Vec2 Direction(Vec3 from, Vec3 to) {
    return (to - from).XY().Normalized();
}
// Normalised in space, so shorter than a unit when the depths differ.
inline Vec2 SpatialDirection(Vec3 from, Vec3 to) {
    return (to - from).Normalized().XY();
}

// Alive and in plain sight, and neither a supporter nor a trap.
bool IsFighting(const JEnemy& character);
// Fighting, on the ground, and with a body that can be hit.
bool IsExposed(const JEnemy& character);

// Those whose bodies on a layer touch a circle, as far as the seeker's buffer holds them.
Characters InRange(JObject& seeker, Vec3 center, float range, int layer);
// In the plane; the first of equals. None for an empty list.
Ref<JEnemy> Nearest(const Characters& candidates, Vec3 from, PointOf pointOf);
// Of the exposed enemies in a circle, other than those listed, the one whose feet are nearest to `from`.
Ref<JEnemy> NearestExposed(JObject& seeker, Vec3 center, float range, const std::vector<std::string>& excepts,
                           Vec3 from);

} // namespace Targeting
