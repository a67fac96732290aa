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

// Visits each body's places in memory order, having asked for the placement of the object of one further on, and for
// the body itself where the visit will read it.
template <class Visit, class ReadsBody>
void VisitAll(std::vector<BodyPlaces>& list, Visit visit, ReadsBody readsBody) {
    BodyPlaces* const places = list.data();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) {
            const BodyPlaces& ahead = places[i + PrefetchDistance];
            ahead.Object->PrefetchPlacement();
            if (readsBody(ahead)) Prefetch(*ahead.Body);
        }
        visit(places[i]);
    }
}

template <class Visit>
void VisitAll(std::vector<BodyPlaces>& list, Visit visit) {
    VisitAll(list, visit, [](const BodyPlaces&) { return false; });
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

template <class Entry>
void PhysicsWorld::Unlist(std::vector<Entry>& list, int index) {
    list[index] = list.back();
    list.pop_back();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    collider.body = nullptr;
    collider.index = static_cast<int>(colliders.size());
    colliders.push_back(&collider);
    Shown.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.serial = 0;
    Solids.Remove(collider);
    Shown.Remove(collider);
    colliders.back()->index = collider.index;
    Unlist(colliders, collider.index);
}

void PhysicsWorld::Add(RigidBody& body) {
    body.index = static_cast<int>(bodies.size());
    bodies.push_back({.Object = &body.Object(), .Body = &body});
    Shown.NoteBodiesChanged();
}

void PhysicsWorld::Remove(RigidBody& body) {
    Solids.Remove(body);
    bodies.back().Body->index = body.index;
    Unlist(bodies, body.index);
    Shown.NoteBodiesChanged();
}

void PhysicsWorld::ReturnBodies() {
    VisitAll(Get().bodies, [](BodyPlaces& places) { places.ReturnToSteppedPlace(); });
}

void PhysicsWorld::Simulate() {
    PhysicsWorld& world = Get();
    ++world.stepCount;
    world.MoveBodies();
    world.FindContacts();
    world.Contacts.Dispatch();
}

void PhysicsWorld::InterpolateBodies() {
    VisitAll(Get().bodies, [](BodyPlaces& places) { places.MoveToDrawnPlace(Time::StepFraction); });
}

void PhysicsWorld::MoveBodies() {
    MirrorColliders();
    VisitAll(bodies, [](BodyPlaces& places) { places.BeginStep(); });
    Solids.Step();
    VisitAll(
        bodies, [](BodyPlaces& places) { places.EndStep(); }, [](const BodyPlaces& places) { return !places.Solid; });
}

// A collider that was a trigger in the last step, as its entry in the shown colliders says, and is one still has
// nothing to mirror. Most are, so the pass reads only their switches, and looks into the others' objects alone.
void PhysicsWorld::MirrorColliders() {
    Collider* const* const members = colliders.data();
    const size_t count = colliders.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) Prefetch(members[i + PrefetchDistance]->IsTrigger);
        if (const size_t next = i + PrefetchDistance / 2; next < count && !members[next]->IsTrigger) {
            Prefetch(*members[next]);
            Shown[static_cast<int>(next)].Object->PrefetchPlacement();
        }
        Collider& collider = *members[i];
        const bool wasTrigger = Shown[static_cast<int>(i)].IsTrigger;
        if (wasTrigger && collider.IsTrigger) continue;
        if (wasTrigger != collider.IsTrigger) {
            collider.serial = ++lastSerial;
            Shown.Renumber(collider);
        }
        Solids.Mirror(collider);
    }
}

void PhysicsWorld::FindContacts() {
    if (colliders.empty()) return;
    Solids.Report(Contacts);
    triggers.List(colliders);
    triggers.Report(Layers(), Contacts);
}
