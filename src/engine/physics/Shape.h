#pragma once

#include "base/math/Vector.h"

#include <optional>

// A circle or a convex four-sided figure, placed in the world.
struct Shape {
    bool IsCircle = true;
    Vec2 Center;
    float Radius = 0;
    // Counter-clockwise.
    Vec2 Corners[4];

    static Shape Circle(Vec2 center, float radius) { return {true, center, radius}; }
    // What `placement` makes of an upright box.
    static Shape Box(const Bounds& box, const Affine& placement);

    // A box without area touches nothing, whereas a circle of radius 0 is a point.
    bool IsFlat() const;
    Bounds Extent() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    // What Overlaps finds of two circles.
    static bool CirclesOverlap(Vec2 center, float radius, Vec2 otherCenter, float otherRadius) {
        const float reach = radius + otherRadius;
        return (center - otherCenter).SquaredLength() <= reach * reach;
    }
};

// Where a moving circle first touches a surface.
struct Impact {
    float Distance = 0;
    Vec2 Point;
    // Points out of the surface.
    Vec2 Normal;
};

// A circle moving in a straight line. One that touches a shape from the start has its impact at distance 0.
struct Sweep {
    Vec2 Origin;
    float Radius = 0;
    // A unit vector, or zero for a circle that stays where it is.
    Vec2 Direction;
    float Length = 0;

    std::optional<Impact> Against(const Shape& shape) const;
    // An edge is solid on its left, and only stops what comes at it from the right.
    std::optional<Impact> AgainstEdge(Vec2 from, Vec2 to) const;
};

// Replaces `nearest` when the candidate comes sooner.
void KeepNearer(std::optional<Impact>& nearest, const std::optional<Impact>& candidate);
