// Lines that are drawn between two things: beams, chains and arcs of lightning.
#pragma once

#include "engine/scene/SceneObject.h"

// Lays a picture of unit length, whose parent is not turned, from one point to the other. Returns the distance.
inline float StretchBetween(SceneObject& line, Vec3 from, Vec3 to) {
    const Vec2 way = (to - from).XY();
    const Vec3 scale = line.LocalScale();
    line.SetPosition(from);
    line.SetLocalRotation(way.Degrees());
    line.SetLocalScale({way.Length(), scale.Y, scale.Z});
    return way.Length();
}
