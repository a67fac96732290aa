/*
 * Records where the object has been, drops points older than Lifetime, and draws the rest as a
 * strip with two corners at each point. The age of a point alone sets its width, colour and place
 * along the picture.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/frame/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

#include <algorithm>

COMPONENT(TrailRenderer, Drawable, Sprite, Lifetime, StartWidth, EndWidth, AS("Color", StartColor), EndColor, Additive,
          Emitting)
ELEMENT(trail, .Components = {"TrailRenderer"})

namespace {

constexpr float ShortestStep = 0.01f;

} // namespace

void TrailRenderer::OnHide() {
    Drawable::OnHide();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    std::erase_if(points, [this](const Point& point) { return Time::Now - point.Time >= Lifetime; });
    Vec2 here = Position().XY();
    // An object at rest adds nothing until its last point expires, so the ribbon shrinks to a
    // single point, which Draw skips.
    if (Emitting && (points.empty() || Distance(points.back().Position, here) >= ShortestStep))
        points.push_back({here, Time::Now});
}

Vec2 TrailRenderer::NormalAt(size_t index) const {
    // The direction runs from the point before to the point after; at either end the point itself
    // stands in for the missing neighbour.
    Vec2 along = points[std::min(index + 1, points.size() - 1)].Position - points[index > 0 ? index - 1 : 0].Position;
    return Vec2(-along.Y, along.X).Normalized();
}

void TrailRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    static std::vector<MeshVertex> corners;
    static std::vector<int> triangles;
    corners.clear();
    triangles.clear();

    Color tail = EndColor.value_or(StartColor).WithAlpha(0);
    for (size_t i = 0; i < points.size(); ++i) {
        float age = std::min(static_cast<float>(Time::Now - points[i].Time) / Lifetime, 1.f);
        Vec2 side = NormalAt(i) * ((StartWidth + (EndWidth - StartWidth) * age) / 2);
        Color color = Lerp(StartColor, tail, age);
        corners.push_back({points[i].Position - side, {1 - age, 0}, color});
        corners.push_back({points[i].Position + side, {1 - age, 1}, color});
        // Joins this pair of corners to the one before: the second point gives 0, 1, 2 and 1, 3,
        // 2.
        if (int last = static_cast<int>(corners.size()) - 1; i > 0)
            triangles.insert(triangles.end(), {last - 3, last - 2, last - 1, last - 2, last, last - 1});
    }

    static const class Sprite band = ::Sprite::Load("particles/band");
    class Sprite picture = Sprite ? Sprite : band;
    // The points are already in world space, so the object's transform must not apply again.
    list.SetTransform({});
    list.AddTriangles(picture, picture.Size() / PixelsPerUnit, corners, triangles, {.Additive = Additive});
}
