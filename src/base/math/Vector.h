/*
 * Small value types for plane geometry, with operators that return new values and work in constant
 * expressions where no root or trigonometry is needed. Angles are in degrees and counter-clockwise
 * throughout. Affine builds on Vec2: it stores the images of the axes and the origin, so
 * transforming, chaining and inverting maps come down to sums of scaled vectors.
 */
#pragma once

// Points, directions and boxes. The world is flat, y up; z is only carried along.

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float RadiansPerDegree = Pi / 180.f;
inline constexpr float DegreesPerRadian = 180.f / Pi;

// A vector shorter than this has no direction and normalises to zero.
inline constexpr float ShortestDirection = 1e-5f;

struct Vec2 {
    float X = 0, Y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}
    // The unit vector at an angle counter-clockwise from +x.
    static Vec2 FromDegrees(float degrees) { return Vec2(1, 0).Rotated(degrees); }

    constexpr float SquaredLength() const { return X * X + Y * Y; }
    float Length() const { return __builtin_sqrtf(SquaredLength()); }
    // In -180..180, measured from +x; the default vector gives 0.
    float Degrees() const { return __builtin_atan2f(Y, X) * DegreesPerRadian; }
    Vec2 Normalized() const {
        const float length = Length();
        // Besides avoiding a division by almost zero, the comparison fails for a NaN length, which
        // so gives the zero vector too.
        return length > ShortestDirection ? *this / length : Vec2();
    }
    Vec2 Rotated(float degrees) const {
        const float cos = __builtin_cosf(degrees * RadiansPerDegree), sin = __builtin_sinf(degrees * RadiansPerDegree);
        // Turning (1, 0) by 90 gives (0, 1), up to rounding.
        return {X * cos - Y * sin, X * sin + Y * cos};
    }

    // Compares exactly, so results of rotation or normalising seldom equal the value expected on
    // paper.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    // Multiplies component by component, as for a scale; the scalar product is Dot.
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    // Unchecked: a zero divisor gives infinities or NaN, which is why Normalized tests the length
    // first.
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

// A Vec2 converts to a Vec3 with z 0; the way back is spelt XY().
struct Vec3 {
    float X = 0, Y = 0, Z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    // Not explicit on purpose of the conversion above: a Vec2 may be passed wherever a Vec3 is
    // expected.
    constexpr Vec3(Vec2 xy, float z = 0) : X(xy.X), Y(xy.Y), Z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {X, Y}; }
    // Here z counts, so two points at the same x and y can still lie apart; go through XY() to
    // measure in the plane.
    constexpr float SquaredLength() const { return X * X + Y * Y + Z * Z; }
    float Length() const { return __builtin_sqrtf(SquaredLength()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > ShortestDirection ? *this / length : Vec3();
    }
    // Turned counter-clockwise about z.
    Vec3 Rotated(float degrees) const { return {XY().Rotated(degrees), Z}; }

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {X * other.X, Y * other.Y, Z * other.Z}; }
    constexpr Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
};

// A cell of a grid.
struct Vec2Int {
    int X = 0, Y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;
    constexpr Vec2Int operator+(Vec2Int other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2Int operator-(Vec2Int other) const { return {X - other.X, Y - other.Y}; }
};

// The member operators cover only vector * factor; these two allow the factor in front.
constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr Vec3 operator*(float factor, Vec3 vector) {
    return vector * factor;
}
// For unit vectors this is the cosine of the angle between them: 1 along, 0 across, -1 opposite.
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
// Positive when b lies counter-clockwise of a, as (1, 0) and (0, 1) give 1, and zero when they are
// parallel. It is also the signed area that the two span.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// Also chosen when just one argument is a Vec3, the other then having z 0.
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// The turn from one direction to another, in (-180, 180].
inline float SignedDegrees(Vec2 from, Vec2 to) {
    // Dot and Cross are the cosine and sine times the same two lengths, so neither vector need be
    // normalised. From (1, 0) to (0, -2) they are 0 and -2, which gives -90.
    return Vec2(Dot(from, to), Cross(from, to)).Degrees();
}
// The normal must have unit length, or the result is off in size and direction. (1, -1) against
// (0, 1) has the dot product -1 and becomes (1, 1).
constexpr Vec2 Reflected(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}
// The fraction is held to 0..1.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * (t < 0 ? 0 : t > 1 ? 1 : t);
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * (t < 0 ? 0 : t > 1 ? 1 : t);
}

// An upright box.
struct Bounds {
    // The tests below rely on Min being no greater than Max on both axes; nothing enforces it, and
    // Around with a negative size swaps them.
    Vec2 Min, Max;

    // A center of (1, 1) and a size of (4, 2) reach from (-1, 0) to (3, 2).
    static constexpr Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    // Points on the edges count as inside.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
    // Boxes that merely touch at an edge or a corner overlap as well.
    constexpr bool Overlaps(const Bounds& other) const {
        return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

// A map of the plane: where it takes the two axes and the origin.
struct Affine {
    // The defaults make the identity map.
    Vec2 AxisX{1, 0}, AxisY{0, 1}, Origin;

    // Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 x = degrees == 0 ? Vec2(1, 0) : Vec2::FromDegrees(degrees);
        // The y axis is the x axis turned a quarter, (-y, x), before each takes its own scale. At
        // 90 degrees with scale (2, 3) the axes are (0, 2) and (-3, 0), so from position (5, 5)
        // the point (1, 0) lands on (5, 7).
        return {x * scale.X, Vec2(-x.Y, x.X) * scale.Y, position};
    }

    // Leaves out the origin, as suits offsets and axes, which have no place; Point adds it for
    // positions.
    constexpr Vec2 Direction(Vec2 vector) const { return AxisX * vector.X + AxisY * vector.Y; }
    constexpr Vec2 Point(Vec2 point) const { return Direction(point) + Origin; }
    // The map that applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner axes are directions and must not be moved, while the inner origin is a
        // position. The order matters: a * b generally differs from b * a.
        return {Direction(inner.AxisX), Direction(inner.AxisY), Point(inner.Origin)};
    }
    // A map that flattens the plane has no inverse; its stand-in takes everything to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Cross(AxisX, AxisY);
        // Only an exact zero is caught; an almost flat map gives very large axes.
        if (determinant == 0) return {{}, {}, {}};
        // Swaps and negates the entries over the determinant: scales 2 and 4 have determinant 8
        // and give 0.5 and 0.25.
        Affine inverse{Vec2(AxisY.Y, -AxisX.Y) / determinant, Vec2(-AxisY.X, AxisX.X) / determinant, {}};
        // Needs the inverse axes set above. The origin must map back to zero: with those scales,
        // (6, 8) turns into (3, 2), so the inverse origin is (-3, -2).
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
    constexpr bool operator==(const Affine&) const = default;
};
