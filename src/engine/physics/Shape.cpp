/*
 * Tells whether circles and four-cornered boxes overlap, and where a moving circle first meets
 * one. Box puts its corners in counter-clockwise order, and the later tests rely on it: inside is
 * left of every edge, and an edge's normal points to its right. A sweep against a box settles a
 * touch at the start first, then keeps the nearest hit among the four edges.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SmallestArea = 1e-6f;

// Divides by the edge's squared length, so callers turn flat boxes away first.
Vec2 NearestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    return Lerp(from, to, Dot(point - from, along) / along.SquaredLength());
}

Vec2 NearestOnOutline(const Shape& box, Vec2 point) {
    Vec2 nearest = box.Corners[0];
    for (int i = 0; i < 4; ++i) {
        const Vec2 candidate = NearestOnEdge(box.Corners[i], box.Corners[(i + 1) % 4], point);
        if ((candidate - point).SquaredLength() < (nearest - point).SquaredLength()) nearest = candidate;
    }
    return nearest;
}

bool IsWithin(Vec2 a, Vec2 b, float distance) {
    return (a - b).SquaredLength() <= distance * distance;
}

// Only the edges of `box` are tried, so the caller must ask both ways round. A corner exactly on
// the edge's line gives 0 and does not separate, so touching boxes overlap.
bool AnEdgeSeparates(const Shape& box, const Shape& other) {
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = box.Corners[i], along = box.Corners[(i + 1) % 4] - from;
        if (std::ranges::all_of(other.Corners, [&](Vec2 corner) { return Cross(along, corner - from) < 0; }))
            return true;
    }
    return false;
}

Vec2 DirectionOr(Vec2 vector, Vec2 fallback) {
    const Vec2 direction = vector.Normalized();
    return direction == Vec2() ? fallback : direction;
}

std::optional<Impact> AgainstCircle(const Sweep& sweep, Vec2 center, float radius) {
    const Vec2 offset = sweep.Origin - center;
    const float reach = radius + sweep.Radius;
    // Not above 0 when the circles touch at the start, which leaves the distance at 0. Otherwise,
    // with an offset of 5 straight ahead and a reach of 2, the gap is 21, the approach 5, and the
    // distance 5 - sqrt(25 - 21) = 3.
    const float gap = offset.SquaredLength() - reach * reach;
    float distance = 0;
    if (gap > 0) {
        const float approach = -Dot(offset, sweep.Direction);
        if (approach <= 0 || approach * approach < gap) return std::nullopt;
        distance = approach - std::sqrt(approach * approach - gap);
        if (distance > sweep.Length) return std::nullopt;
    }
    // With both centers in one place the offset gives no direction, so the normal faces against
    // the motion.
    const Vec2 normal = DirectionOr(offset + sweep.Direction * distance, -sweep.Direction);
    return Impact{distance, center + normal * radius, normal};
}

} // namespace

Shape Shape::Box(const Bounds& box, const Affine& placement) {
    Shape shape{.IsCircle = false,
                .Center = placement.Point(box.Center()),
                .Corners = {placement.Point(box.Min), placement.Point({box.Max.X, box.Min.Y}), placement.Point(box.Max),
                            placement.Point({box.Min.X, box.Max.Y})}};
    // A mirroring placement turns the corners clockwise; swapping these two restores the order and
    // keeps opposite corners opposite.
    if (Cross(shape.Corners[1] - shape.Corners[0], shape.Corners[3] - shape.Corners[0]) < 0)
        std::swap(shape.Corners[1], shape.Corners[3]);
    return shape;
}

bool Shape::IsFlat() const {
    return !IsCircle && Cross(Corners[1] - Corners[0], Corners[3] - Corners[0]) < SmallestArea;
}

Bounds Shape::Extent() const {
    if (IsCircle) return {{Center.X - Radius, Center.Y - Radius}, {Center.X + Radius, Center.Y + Radius}};
    Bounds extent{Center, Center};
    for (Vec2 corner : Corners) {
        extent.Min = {std::min(extent.Min.X, corner.X), std::min(extent.Min.Y, corner.Y)};
        extent.Max = {std::max(extent.Max.X, corner.X), std::max(extent.Max.Y, corner.Y)};
    }
    return extent;
}

bool Shape::Contains(Vec2 point) const {
    if (IsCircle) return IsWithin(Center, point, Radius);
    for (int i = 0; i < 4; ++i)
        if (Cross(Corners[(i + 1) % 4] - Corners[i], point - Corners[i]) < 0) return false;
    // Points on a box squashed to a line can pass all four edge tests, so flatness is still
    // checked.
    return !IsFlat();
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsCircle && other.IsCircle) return CirclesOverlap(Center, Radius, other.Center, other.Radius);
    // Puts the box on the left, so the rest handles only a box against something.
    if (IsCircle) return other.Overlaps(*this);
    if (IsFlat() || other.IsFlat()) return false;
    if (other.IsCircle)
        return Contains(other.Center) || IsWithin(NearestOnOutline(*this, other.Center), other.Center, other.Radius);
    return !AnEdgeSeparates(*this, other) && !AnEdgeSeparates(other, *this);
}

std::optional<Impact> Sweep::Against(const Shape& shape) const {
    if (shape.IsCircle) return AgainstCircle(*this, shape.Center, shape.Radius);
    if (shape.IsFlat()) return std::nullopt;
    if (shape.Overlaps(Shape::Circle(Origin, Radius))) {
        const Vec2 point = NearestOnOutline(shape, Origin);
        // From inside, the way to the outline leads out; from outside, the way back to the origin
        // does.
        return Impact{0, point, DirectionOr(shape.Contains(Origin) ? point - Origin : Origin - point, -Direction)};
    }
    std::optional<Impact> nearest;
    for (int i = 0; i < 4; ++i)
        KeepNearer(nearest, AgainstEdge(shape.Corners[i], shape.Corners[(i + 1) % 4]));
    return nearest;
}

std::optional<Impact> Sweep::AgainstEdge(Vec2 from, Vec2 to) const {
    const Vec2 along = to - from;
    const Vec2 normal = Vec2(along.Y, -along.X).Normalized();
    const float approach = -Dot(Direction, normal);
    const float height = Dot(Origin - from, normal);
    if (approach <= 0 || height < -Radius) return std::nullopt;

    // From height 3 with radius 1 and approach 0.5, contact comes after 4. A circle already across
    // the edge's line would give a negative distance, hence the 0.
    const float distance = std::max(0.f, (height - Radius) / approach);
    if (distance > Length) return std::nullopt;
    const float fraction = Dot(Origin + Direction * distance - from, along) / along.SquaredLength();
    if (fraction >= 0 && fraction <= 1) return Impact{distance, from + along * fraction, normal};

    // The edge's line is met beyond one of its ends, so only that corner can still be hit, as a
    // circle of radius 0. A corner touched at the start counts even when moving away, which the
    // next test drops.
    const std::optional<Impact> corner = AgainstCircle(*this, fraction < 0 ? from : to, 0);
    return corner && Dot(corner->Normal, Direction) < 0 ? corner : std::nullopt;
}

void KeepNearer(std::optional<Impact>& nearest, const std::optional<Impact>& candidate) {
    if (candidate && (!nearest || candidate->Distance < nearest->Distance)) nearest = candidate;
}
