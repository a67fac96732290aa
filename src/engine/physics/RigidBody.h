#pragma once

#include "base/data/Enum.h"
#include "engine/scene/Component.h"

class b2Body;

// A dynamic body is stopped and pushed by solids, a kinematic one only pushes, and a static one does not move.
ENUM(BodyType, Dynamic, Kinematic, Static)

// Moves its object by a velocity, together with the colliders on and below it. There is no gravity and no spin, fast
// bodies do not pass through walls, and between steps the object is placed where it should be drawn.
// The object may also be moved directly. A short move is travelled, so walls stop it; a long one is a jump.
class RigidBody : public Component {
public:
    static constexpr float LongestTravelledMove = 1;

    // The end of a step that the solver does not make reads these three alone, in the 16 bytes after the component's
    // own line, which no line boundary crosses: a component starts on 16 bytes at least.
    BodyType Type = BodyType::Dynamic;
    // World units a second. Hiding the body zeroes it.
    Vec2 Velocity;
    // Each step divides the velocity by 1 + Drag x the step's length.
    float Drag = 0;
    // With 0, every other body pushes this one aside.
    float Mass = 1;

    // The line of the three above, which a pass over many bodies that will read them asks for ahead.
    const void* MotionLine() const { return &Type; }
    void PrefetchMotion() const { __builtin_prefetch(MotionLine()); }

private:
    friend class SolidWorld;
    friend class PhysicsWorld;
    friend struct BodyPlaces;

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    void ApplyDrag();

    int index = -1;
    Vec2 stepOrigin, attemptedVelocity;
    bool isTravelling = false;
};

// Where a shown body's object was and is to be, kept by the physics world beside those of every other body, so that
// the passes over all of them read one list in memory order and reach into the body and its object only where they
// must.
struct BodyPlaces {
    SceneObject* Object;
    RigidBody* Body;
    // Only a body with solid colliders is known to the solver.
    b2Body* Solid = nullptr;
    // Local positions before and after the last step. The object was drawn between them, at the fraction of the step
    // that the physics world keeps, so that placing it to be drawn writes here only where something moved the object
    // after its step.
    Vec2 Previous, Stepped;
    bool HasStepped = false;
    // Whether the game has set its position since the last step.
    bool WasPlaced = false;
    // Whether the game had moved its object from where it was drawn when the bodies were last returned.
    bool WasMovedByGame = false;
    // Whether another body lies on the same object, so that moving either moves the other's object too.
    bool SharesObject = false;
    // Whether a shown body lay above the object when this one was shown or its object last moved under another
    // parent, or has been shown above it since, so that the object may move after this body's step has ended.
    bool BodyAbove = false;

    void ReturnToSteppedPlace(float drawnFraction);
    // Asks for the line of the body that returning reads where the game had moved the object last time, as it most
    // likely has again, or else for these places, which are at hand: one or the other without a branch, which the
    // battle's mix of bodies would often send the wrong way.
    void PrefetchBodyIfMoved() const {
        const void* const lines[] = {this, Body->MotionLine()};
        __builtin_prefetch(lines[WasMovedByGame]);
    }
    void BeginStep();
    void EndStep();
    void MoveToDrawnPlace(float stepFraction);

private:
    Vec2 LocalPlace() const { return Object->LocalPosition().XY(); }
    Vec2 DrawnPlace(float stepFraction) const { return Lerp(Previous, Stepped, stepFraction); }
    void SetLocalPlace(Vec2 place);
};
