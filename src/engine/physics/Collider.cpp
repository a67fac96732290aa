/*
 * Ties colliders to the physics world: showing and hiding adds and removes them, and changes to
 * the trigger switch, ignored pairs, parents or hooks are reported to it. ShownBody caches the
 * body it finds until that is forgotten or destroyed, while the shapes are worked out anew from
 * the collider's fields and its object's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

#include <algorithm>
#include <cmath>

COMPONENT(Collider, Component, AS("IsTrigger", isTrigger))
COMPONENT(CircleCollider, Collider, Offset, Radius)
COMPONENT(BoxCollider, Collider, Offset, Size)

Ref<RigidBody> Collider::Body() const {
    return IsTerrain() ? nullptr : Object().FindInParents<RigidBody>(Search::All);
}

RigidBody* Collider::ShownBody() {
    // A reference that was set but is now dead means the body was destroyed, so it is sought
    // again; a known absence is not.
    if (!bodyIsKnown || (body.Slot() && !body)) {
        body = Body();
        bodyIsKnown = true;
    }
    return body && body->IsShown() ? body.Get() : nullptr;
}

int Collider::GetContacts(std::span<Ref<Collider>> results) const {
    return PhysicsWorld::Get().Contacts.Touching(*this, results);
}

void Collider::SetTrigger(bool trigger) {
    // A serial of 0 means hidden, and the switch is then read when the collider is shown.
    if (std::exchange(isTrigger, trigger) != trigger && serial != 0) PhysicsWorld::Get().NoteSwitched(*this);
}

void Collider::Ignore(Collider& other, bool ignore) {
    if (Ignores(other) == ignore) return;
    for (const auto& [owner, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Destroyed partners are swept out on the way.
        std::erase_if(owner->ignored, [&](const Ref<Collider>& entry) { return !entry || entry.Get() == partner; });
        if (ignore) owner->ignored.emplace_back(partner);
        PhysicsWorld::Get().Shown.NoteIgnoring(*owner);
    }
    PhysicsWorld::Get().Solids.NoteRulesChanged();
}

bool Collider::Ignores(const Collider& other) const {
    // Ignore writes both lists, so searching the shorter one will do. Equal sizes must not swap,
    // or the two would call each other forever.
    if (other.ignored.size() < ignored.size()) return other.Ignores(*this);
    for (const Ref<Collider>& entry : ignored)
        if (entry.Get() == &other) return true;
    return false;
}

void Collider::OnShow() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnHide() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Get().Contacts.EndAllOf(*this);
}

void Collider::OnParentChanged() {
    ForgetBody();
    PhysicsWorld::Get().Shown.ForgetBody(*this);
}

void Collider::OnContactHooksChanged() {
    PhysicsWorld::Get().Shown.NoteHooks(*this);
}

Shape CircleCollider::WorldShape() const {
    return ShapeAt(Object().WorldTransform());
}

Shape CircleCollider::ShapeAt(const Affine& placement) const {
    // Scales of 2 and 3 with a Radius of 0.5 give a circle of radius 1.5.
    const float scale = std::sqrt(std::max(placement.AxisX.SquaredLength(), placement.AxisY.SquaredLength()));
    return Shape::Circle(placement.Point(Offset), std::abs(Radius) * scale);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Bounds::Around(Offset, Size), Object().WorldTransform());
}
