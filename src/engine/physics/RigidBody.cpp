#include "engine/physics/RigidBody.h"

#include "engine/frame/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Reflect.h"

COMPONENT(RigidBody, Component, Type, Velocity, Mass, Drag)

namespace {

bool IsJump(Vec2 move) {
    return move.SquaredLength() > RigidBody::LongestTravelledMove * RigidBody::LongestTravelledMove;
}

} // namespace

void RigidBody::OnShow() {
    hasStepped = false;
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnHide() {
    Velocity = {};
    PhysicsWorld::Get().Remove(*this);
}

// The game moved the object from where it was drawn, which lags behind. Taking that for the true place would slow down
// a walker that is also being pulled, so a nudge to a moving body counts as an offset.
void RigidBody::ReturnToSteppedPlace() {
    if (!hasStepped) return;
    const Vec2 moved = LocalPlace() - drawn;
    if (moved != Vec2() && (Velocity == Vec2() || IsJump(moved))) {
        previous = stepped = LocalPlace();
        wasPlaced = true;
        return;
    }
    previous += moved;
    stepped += moved;
    SetLocalPlace(stepped);
}

void RigidBody::BeginStep() {
    previous = hasStepped && !IsJump(LocalPlace() - stepped) ? stepped : LocalPlace();
    hasStepped = true;
    if (Type == BodyType::Dynamic && Drag > 0) Velocity = Velocity / (1 + Drag * Time::PhysicsStep);
}

void RigidBody::EndStep() {
    if (!solid && Type != BodyType::Static && Velocity != Vec2()) Object().Move(Velocity * Time::PhysicsStep);
    stepped = LocalPlace();
    // The place that it was given may lie in a wall, and must not be drawn or moved on from.
    if (std::exchange(wasPlaced, false) && solid && isTravelling) previous = stepped;
}

void RigidBody::MoveToDrawnPlace(float stepFraction) {
    if (!hasStepped) return;
    if (LocalPlace() != stepped) previous = stepped = LocalPlace();
    drawn = Lerp(previous, stepped, stepFraction);
    SetLocalPlace(drawn);
}

void RigidBody::SetLocalPlace(Vec2 place) {
    if (place != LocalPlace()) Object().SetLocalPosition({place, Object().LocalPosition().Z});
}
