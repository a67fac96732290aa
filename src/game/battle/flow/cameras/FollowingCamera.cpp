/*
 * Moves a camera towards its target and holds its centre within limits drawn from the map. Init
 * measures the view first, since the limits are the map's edges moved in by half of it. Each
 * Follow checks the screen's size before it moves, so the clamp uses current limits.
 */
#include "game/battle/flow/cameras/FollowingCamera.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/battle/flow/world/GameMap.h"

COMPONENT(FollowingCamera, Component, moveSpeed)

namespace {

// A map that is narrower than the view pins the camera to its middle.
void CollapseIfReversed(float& low, float& high) {
    // Limits of 3 and 1 both become 2.
    if (low >= high) low = high = (low + high) / 2;
}

// The spring is all but switched off by its tiny maximum speed: it is the fresh velocity that moves the camera.
Vec2 DriftTowards(Vec2 from, Vec2 to, float speed) {
    const float distance = Distance(from, to);
    // The speed grows with the distance: at 5, a gap of 2 starts at 10 units a second and eases
    // off as it closes.
    float velocity = speed * distance;
    return from + (to - from).Normalized() * SmoothDamp(0, distance, velocity, 1, Time::Delta, Time::Delta);
}

} // namespace

void FollowingCamera::OnCreate() {
    Camera = GetComponent<class Camera>();
}

void FollowingCamera::Init(const Ref<SceneObject>& target) {
    Target = target;
    UpdateCamSize();
    UpdateCamRegion();
}

void FollowingCamera::UpdateCamSize() {
    // The orthographic size is half the height, so 3.6 gives 720 hundredths.
    CamHeight = Camera->OrthographicSize * 200;
    CamWidth = CamHeight / float(Camera->PixelHeight()) * float(Camera->PixelWidth());
    measuredFor = {Camera->PixelWidth(), Camera->PixelHeight()};
}

void FollowingCamera::UpdateCamRegion() {
    const GameMap& map = *GameMap::Instance;
    MinX = map.minX->Position().X + HalfView().X;
    MaxX = map.maxX->Position().X - HalfView().X;
    MinY = map.minY->Position().Y + HalfView().Y;
    MaxY = map.maxY->Position().Y - HalfView().Y;
    CollapseIfReversed(MinX, MaxX);
    CollapseIfReversed(MinY, MaxY);
}

void FollowingCamera::SetPosDirtectly(Vec3 position) {
    SetPosition({position.XY(), Position().Z});
}

bool FollowingCamera::IsOutOfCamera(Vec3 position, float toleranceX, float toleranceY) const {
    const Vec2 reach = HalfView() + Vec2(toleranceX, toleranceY);
    // Limits plus half the view reach back to the map's edges, or to the view's own where the map
    // is narrower.
    return !Bounds{Vec2(MinX, MinY) - reach, Vec2(MaxX, MaxY) + reach}.Contains(position.XY());
}

void FollowingCamera::KeepToTheScreen() {
    const Vec2Int screen{Camera->PixelWidth(), Camera->PixelHeight()};
    // A zero size means that nothing has been measured yet, so there is nothing to renew.
    if (measuredFor == Vec2Int() || measuredFor == screen || !GameMap::Instance) return;
    UpdateCamSize();
    UpdateCamRegion();
}

void FollowingCamera::Follow(Vec3 displacement) {
    KeepToTheScreen();
    if (!TracingTarget || !Target) return;
    const Vec2 next = DriftTowards(Position().XY(), Target->Position().XY(), moveSpeed);
    // The displacement comes after the clamp, so a jolt may push the view past the limits.
    SetPosition(Vec3(Clamp(next.X, MinX, MaxX), Clamp(next.Y, MinY, MaxY), Position().Z) + displacement);
}
