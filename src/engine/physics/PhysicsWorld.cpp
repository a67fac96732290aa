#include "engine/physics/PhysicsWorld.h"

#include "base/StaticReset.h"
#include "engine/assets/Assets.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/physics/RigidBody.h"

#include "engine/scene/Prefetch.h"

#include <stdexcept>

FRAME_SYSTEM(Input, PhysicsWorld::ReturnBodies)
FRAME_SYSTEM(Simulate, PhysicsWorld::Simulate)
FRAME_SYSTEM(Interpolate, PhysicsWorld::InterpolateBodies)
STATIC_RESET(PhysicsWorld::Reset());

namespace {

// Visits each member in turn, having asked for the memory of one further on and of the object of one nearer.
template <class Member, class Visit>
void VisitAll(const std::vector<Member*>& list, Visit visit) {
    Member* const* const members = list.data();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) Prefetch(*members[i + PrefetchDistance]);
        if (i + PrefetchDistance / 2 < count) members[i + PrefetchDistance / 2]->Object().PrefetchPlacement();
        visit(*members[i]);
    }
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, because colliders may be hidden while the program's statics are torn down.
    static PhysicsWorld* const world = new PhysicsWorld;
    return *world;
}

void PhysicsWorld::Reset() {
    PhysicsWorld& world = Get();
    world.layers.reset();
    world.stepCount = 0;
    world.Solids.NoteRulesChanged();
}

LayerMatrix& PhysicsWorld::Layers() {
    if (layers) return *layers;
    const std::string path = "layers.txt";
    const std::optional<std::string> text = Assets::Read(path);
    if (!text) throw std::runtime_error("the content has no " + path);
    return layers.emplace(LayerMatrix::Parse(*text, path));
}

template <class Member>
void PhysicsWorld::Enlist(std::vector<Member*>& list, Member& member) {
    member.index = static_cast<int>(list.size());
    list.push_back(&member);
}

template <class Member>
void PhysicsWorld::Unlist(std::vector<Member*>& list, Member& member) {
    list.back()->index = member.index;
    list[member.index] = list.back();
    list.pop_back();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    collider.wasTrigger = collider.IsTrigger;
    collider.body = nullptr;
    Enlist(colliders, collider);
    Shown.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.serial = 0;
    Solids.Remove(collider);
    Shown.Remove(collider);
    Unlist(colliders, collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    Enlist(bodies, body);
    Shown.NoteBodiesChanged();
}

void PhysicsWorld::Remove(RigidBody& body) {
    Solids.Remove(body);
    Unlist(bodies, body);
    Shown.NoteBodiesChanged();
}

void PhysicsWorld::ReturnBodies() {
    VisitAll(Get().bodies, [](RigidBody& body) { body.ReturnToSteppedPlace(); });
}

void PhysicsWorld::Simulate() {
    PhysicsWorld& world = Get();
    ++world.stepCount;
    world.MoveBodies();
    world.FindContacts();
    world.Contacts.Dispatch();
}

void PhysicsWorld::InterpolateBodies() {
    VisitAll(Get().bodies, [](RigidBody& body) { body.MoveToDrawnPlace(Time::StepFraction); });
}

void PhysicsWorld::MoveBodies() {
    VisitAll(colliders, [&](Collider& collider) {
        if (std::exchange(collider.wasTrigger, collider.IsTrigger) != collider.IsTrigger) {
            collider.serial = ++lastSerial;
            Shown.Renumber(collider);
        }
        Solids.Mirror(collider);
    });
    VisitAll(bodies, [](RigidBody& body) { body.BeginStep(); });
    Solids.Step();
    VisitAll(bodies, [](RigidBody& body) { body.EndStep(); });
}

void PhysicsWorld::FindContacts() {
    if (colliders.empty()) return;
    Solids.Report(Contacts);
    triggers.List(colliders);
    triggers.Report(Layers(), Contacts);
}
