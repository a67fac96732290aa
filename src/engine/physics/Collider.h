#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <span>

class RigidBody;
class b2Body;

// An area that touches others. A trigger only reports what overlaps it; a solid collider also keeps other solids out.
// It takes its layer and tag from its own object, follows that object's place and scale, and belongs to the nearest
// RigidBody at or above it, if there is one. Every field may be changed at any time and counts from the next step.
class Collider : public Component {
public:
    using Outline = std::vector<Vec2>;

    bool IsTrigger() const { return isTrigger; }
    // Tells the physics world, so that a step reads only the colliders that are solid or have switched.
    void SetTrigger(bool trigger);

    int Layer() const { return Object().Layer; }
    const std::string& Tag() const { return Object().Tag; }
    Ref<RigidBody> Body() const;
    // Fills the buffer with what it touched in the last step, and returns how many.
    int GetContacts(std::span<Ref<Collider>> results) const;

    // Lets the two pass through each other unnoticed, for as long as both live.
    void Ignore(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;
    bool IgnoresAny() const { return !ignored.empty(); }

    // For a collider with outlines, only the box around them.
    virtual Shape WorldShape() const = 0;
    virtual bool Overlaps(const Shape& shape) const { return WorldShape().Overlaps(shape); }
    virtual std::optional<Impact> Intercept(const Sweep& sweep) const { return sweep.Against(WorldShape()); }

    // Terrain is not one shape but closed outlines, solid on their left. It never belongs to a body.
    virtual bool IsTerrain() const { return false; }
    virtual std::span<const Outline> Outlines() const { return {}; }
    // Changes whenever the outlines do.
    virtual uint32_t OutlineVersion() const { return 0; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void OnParentChanged() override;

private:
    void OnContactHooksChanged() override;

    friend Reflect<Collider>;
    friend class ContactBook;
    friend class SolidWorld;
    friend class PhysicsWorld;
    friend class ShownColliders;
    friend class TriggerFinder;

    // What the solver was last told: its body, and the RigidBody that this stands for with that body's object (none
    // for a solid without a body), so that the step tells whether the collider still belongs to it, and where the
    // body's object is, without reading the solver's body or the RigidBody; what it was told of the layer and the
    // rules, which the step reads of every solid; then the shape, which it compares with the shape of the step and
    // keeps for rebuilding. The owner and its object are read only while the solver's body is there, which goes with
    // the owner.
    struct Solid {
        b2Body* Body = nullptr;
        RigidBody* Owner = nullptr;
        const SceneObject* OwnerObject = nullptr;
        int Layer = 0;
        uint32_t OutlineVersion = 0, RulesVersion = 0;
        Shape LocalShape;
    };

    // The nearest body at or above, if it is shown. It is sought only when no body is known, or the known one is
    // destroyed, and after ForgetBody().
    RigidBody* ShownBody();
    // A body may have come or gone above it, or its object has moved.
    void ForgetBody() {
        body = nullptr;
        bodyIsKnown = false;
    }

    // The fields lie in the order in which a step reads them, after the component's own: first what it reads of every
    // collider, the shape's own fields first; then what it reads of a solid; the ignored colliders last.
    // Templates and copies set the switch before the collider is shown, which reads it; after that, SetTrigger does.
    bool isTrigger = false;
    bool bodyIsKnown = false;

protected:
    // The shapes' own fields, which CircleCollider and BoxCollider publish: here, in the line after the component's
    // own fields for the most part, rather than after what the step seldom reads.
    float Radius = 0.5f;
    Vec2 Offset;
    Vec2 Size{1, 1};

private:
    // New each time it is shown or changes between solid and trigger, and 0 while hidden. Contacts are known by it.
    uint32_t serial = 0;
    int index = -1;
    // Shown or not; empty where there is none.
    Ref<RigidBody> body;
    Solid solid;
    std::vector<Ref<Collider>> ignored;
};

// The radius grows with the larger of the object's two scales. Its shape is worked out from its own fields and its
// object's placement alone, which listing the colliders knows of it without a virtual call.
class CircleCollider final : public Collider {
public:
    using Collider::Offset;
    using Collider::Radius;

    Shape WorldShape() const override;
    // Where its object's placement puts it.
    Shape ShapeAt(const Affine& placement) const;
};

class BoxCollider : public Collider {
public:
    using Collider::Offset;
    using Collider::Size;

    Shape WorldShape() const override;
};

// Two solid colliders meeting, as one of them is told of it.
struct Collision {
    Collider& Own;
    Collider& Other;
    Vec2 Point;
    // Points from the other collider towards the own one.
    Vec2 Normal;
};
