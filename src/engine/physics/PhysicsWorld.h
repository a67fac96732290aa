#pragma once

#include "engine/physics/ContactBook.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShownColliders.h"
#include "engine/physics/SolidWorld.h"
#include "engine/physics/TriggerFinder.h"

// The shown bodies and colliders, and the step that moves them. Game code goes through Physics.h instead.
class PhysicsWorld {
public:
    // Before the finder and the book, which read it.
    ShownColliders Shown;
    SolidWorld Solids;
    ContactBook Contacts{Shown};

    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The shown collider has become a trigger or a solid since the last step, or back.
    void NoteSwitched(const Collider& collider) { mirrored[collider.index] = true; }
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    // After the shown body's object, or an ancestor, has a new parent.
    void NoteParentChanged(const RigidBody& body);

    const std::vector<Collider*>& Colliders() const { return colliders; }
    LayerMatrix& Layers();
    int64_t StepCount() const { return stepCount; }

    // A frame's three visits: before its steps, for each step, and after them.
    static void ReturnBodies();
    static void Simulate();
    static void InterpolateBodies();
    static void Reset();

private:
    friend class SolidWorld;

    BodyPlaces& PlacesOf(const RigidBody& body) { return bodies[body.index]; }
    // Takes the member at the index out of the list, moving the last into its place.
    template <class Entry>
    static void Unlist(std::vector<Entry>& list, int index);

    void NoteSharedObject(RigidBody& body);
    bool IsShown(const RigidBody& body) const;
    bool HasShownBodyAbove(const SceneObject& object) const;
    void NoteBodyAboveAll(const SceneObject& object);
    template <class Visit>
    void ForEachShownBodyOn(const SceneObject& object, Visit visit) const;
    // The first shown circle on the object, which the end of a body's step may list ahead.
    static CircleCollider* ShownCircleOn(const SceneObject& object);
    void MoveBodies();
    void EndSteps();
    void MirrorColliders();
    void FindContacts();

    std::vector<Collider*> colliders;
    // Beside them: whether the solver must hear of the collider in the next step, as it was a solid in the last or has
    // switched since. A step reads no other collider before listing them.
    std::vector<uint8_t> mirrored;
    std::vector<int> toMirror;
    // In the order of RigidBody::index, which removing one changes.
    std::vector<BodyPlaces> bodies;
    // Beside them: a shown circle on the body's own object, if it has any, which the end of the body's step lists.
    std::vector<CircleCollider*> listedAhead;
    // Where between their places before and after the last step the bodies were last placed to be drawn, which
    // returning them works out again to learn whether the game has moved them since.
    float drawnFraction = 0;
    // How many of them share their objects with other bodies.
    int bodiesSharingObjects = 0;
    TriggerFinder triggers{Shown};
    std::optional<LayerMatrix> layers;
    uint32_t lastSerial = 0;
    int64_t stepCount = 0;
};
