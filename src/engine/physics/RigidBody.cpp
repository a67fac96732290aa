#include "engine/physics/RigidBody.h"

#include "engine/frame/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Reflect.h"

COMPONENT(RigidBody, Component, Type, Velocity, Mass, Drag)

// What the end of a step that the solver does not make reads lies in one line.
static_assert(__builtin_offsetof(RigidBody, Type) % 16 == 0 &&
              __builtin_offsetof(RigidBody, Drag) + sizeof(float) <= __builtin_offsetof(RigidBody, Type) + 16);

namespace {

bool IsJump(Vec2 move) {
    return move.SquaredLength() > RigidBody::LongestTravelledMove * RigidBody::LongestTravelledMove;
}

} // namespace

void RigidBody::OnShow() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnHide() {
    Velocity = {};
    PhysicsWorld::Get().Remove(*this);
}

void RigidBody::OnParentChanged() {
    PhysicsWorld::Get().NoteParentChanged(*this);
}

// A hidden body still owns the colliders below it; once it is gone, the next one above them does.
void RigidBody::OnDestroy() {
    PhysicsWorld::Get().Shown.NoteBodyChanged(*this);
}

// Before the velocity is first read in a step: by the solver for a solid body, or by the body's own move.
void RigidBody::ApplyDrag() {
    if (Type == BodyType::Dynamic && Drag > 0) Velocity = Velocity / (1 + Drag * Time::PhysicsStep);
}

// The game moved the object from where it was drawn, which lags behind. Taking that for the true place would slow down
// a walker that is also being pulled, so a nudge to a moving body counts as an offset.
void BodyPlaces::ReturnToSteppedPlace(float drawnFraction) {
    if (!HasStepped) return;
    const Vec2 moved = LocalPlace() - DrawnPlace(drawnFraction);
    WasMovedByGame = moved != Vec2();
    if (WasMovedByGame && (Body->Velocity == Vec2() || IsJump(moved))) {
        Previous = Stepped = LocalPlace();
        WasPlaced = true;
        return;
    }
    Previous += moved;
    Stepped += moved;
    SetLocalPlace(Stepped);
}

// The velocity's drag waits for the body's own move, or for the solver, so that this reads the object alone.
void BodyPlaces::BeginStep() {
    Previous = HasStepped && !IsJump(LocalPlace() - Stepped) ? Stepped : LocalPlace();
    HasStepped = true;
}

// The solver has moved a solid body already, so only another body's own move reads it.
void BodyPlaces::EndStep() {
    if (!Solid) {
        Body->ApplyDrag();
        if (Body->Type != BodyType::Static && Body->Velocity != Vec2())
            Object->Move(Body->Velocity * Time::PhysicsStep);
    }
    Stepped = LocalPlace();
    // The place that it was given may lie in a wall, and must not be drawn or moved on from.
    if (std::exchange(WasPlaced, false) && Solid && Body->isTravelling) Previous = Stepped;
}

void BodyPlaces::MoveToDrawnPlace(float stepFraction) {
    if (!HasStepped) return;
    if (LocalPlace() != Stepped) Previous = Stepped = LocalPlace();
    SetLocalPlace(DrawnPlace(stepFraction));
}

void BodyPlaces::SetLocalPlace(Vec2 place) {
    if (place != LocalPlace()) Object->SetLocalPosition({place, Object->LocalPosition().Z});
}
