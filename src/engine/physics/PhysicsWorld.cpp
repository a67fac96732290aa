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

// How far ahead of itself a pass over the bodies asks, in bodies. The passes do little for each, so they must ask many
// bodies ahead for memory to answer before they arrive. An object's parent is found in its placement, so it is asked
// for nearer, where the placement has come.
constexpr size_t BodiesAhead = 8 * PrefetchDistance, ParentsAhead = BodiesAhead / 4;

// Whether a pass reads the placements of the objects' parents, as moving objects in the world does.
enum class Parents { Unread, Read };

// Visits each body's places in memory order, having asked for the placement of the object of one further on, and,
// through askForBody, for the line of its body that the visit will read, where it will. Where the parents are read, it
// asks for that of every body's object: whether one has a parent is as likely as not, and a branch on it would often be
// guessed wrong.
template <class Visit, class AskForBody>
void VisitAll(std::vector<BodyPlaces>& list, Visit visit, AskForBody askForBody, Parents parents = Parents::Unread) {
    BodyPlaces* const places = list.data();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + BodiesAhead < count) {
            const BodyPlaces& ahead = places[i + BodiesAhead];
            ahead.Object->PrefetchPlacement();
            askForBody(ahead);
        }
        if (parents == Parents::Read && i + ParentsAhead < count)
            places[i + ParentsAhead].Object->PrefetchParentPlacement();
        visit(places[i]);
    }
}

template <class Visit>
void VisitAll(std::vector<BodyPlaces>& list, Visit visit) {
    VisitAll(list, visit, [](const BodyPlaces&) {});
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

template <class Visit>
void PhysicsWorld::ForEachShownBodyOn(const SceneObject& object, Visit visit) const {
    for (Component* component : object.Components())
        if (auto* const body = dynamic_cast<RigidBody*>(component); body && IsShown(*body)) visit(*body);
}

void PhysicsWorld::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    collider.ForgetBody();
    collider.index = static_cast<int>(colliders.size());
    colliders.push_back(&collider);
    mirrored.push_back(!collider.isTrigger);
    Shown.Add(collider);
    auto* const circle = dynamic_cast<CircleCollider*>(&collider);
    if (!circle) return;
    ForEachShownBodyOn(collider.Object(), [&](const RigidBody& body) {
        if (!listedAhead[body.index]) listedAhead[body.index] = circle;
    });
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.serial = 0;
    Solids.Remove(collider);
    Shown.Remove(collider);
    colliders.back()->index = collider.index;
    Unlist(colliders, collider.index);
    Unlist(mirrored, collider.index);
    ForEachShownBodyOn(collider.Object(), [&](const RigidBody& body) {
        if (listedAhead[body.index] == &collider) listedAhead[body.index] = ShownCircleOn(collider.Object());
    });
}

void PhysicsWorld::Add(RigidBody& body) {
    body.index = static_cast<int>(bodies.size());
    bodies.push_back({.Object = &body.Object(), .Body = &body, .BodyAbove = HasShownBodyAbove(body.Object())});
    listedAhead.push_back(ShownCircleOn(body.Object()));
    NoteSharedObject(body);
    for (const SceneObject* child : body.Object().ChildPointers())
        NoteBodyAboveAll(*child);
    Shown.NoteBodyChanged(body);
}

void PhysicsWorld::NoteParentChanged(const RigidBody& body) {
    if (IsShown(body)) PlacesOf(body).BodyAbove = HasShownBodyAbove(body.Object());
}

bool PhysicsWorld::HasShownBodyAbove(const SceneObject& object) const {
    bool found = false;
    for (const SceneObject* above = object.ParentPointer(); above && !found; above = above->ParentPointer())
        ForEachShownBodyOn(*above, [&](const RigidBody&) { found = true; });
    return found;
}

// Below an inactive object no body is shown.
void PhysicsWorld::NoteBodyAboveAll(const SceneObject& object) {
    if (!object.IsActive()) return;
    ForEachShownBodyOn(object, [&](const RigidBody& body) { PlacesOf(body).BodyAbove = true; });
    for (const SceneObject* child : object.ChildPointers())
        NoteBodyAboveAll(*child);
}

// Marks the body, and any other shown one on its object, as sharing it; the marks last until they are hidden.
void PhysicsWorld::NoteSharedObject(RigidBody& body) {
    const auto mark = [&](BodyPlaces& places) { bodiesSharingObjects += !std::exchange(places.SharesObject, true); };
    for (Component* component : body.Object().Components()) {
        auto* const other = dynamic_cast<RigidBody*>(component);
        if (!other || other == &body) continue;
        mark(PlacesOf(body));
        if (IsShown(*other)) mark(PlacesOf(*other));
    }
}

bool PhysicsWorld::IsShown(const RigidBody& body) const {
    return body.index >= 0 && body.index < static_cast<int>(bodies.size()) && bodies[body.index].Body == &body;
}

CircleCollider* PhysicsWorld::ShownCircleOn(const SceneObject& object) {
    for (Component* component : object.Components())
        if (auto* const circle = dynamic_cast<CircleCollider*>(component); circle && circle->serial != 0) return circle;
    return nullptr;
}

void PhysicsWorld::Remove(RigidBody& body) {
    Solids.Remove(body);
    bodiesSharingObjects -= PlacesOf(body).SharesObject;
    bodies.back().Body->index = body.index;
    Unlist(bodies, body.index);
    Unlist(listedAhead, body.index);
    Shown.NoteBodyChanged(body);
}

// Returning reads a body only where the game has moved its object, which only the object's place tells. The game moves
// most of a battle's bodies in every frame and the rest seldom, so a body is asked for ahead where it was moved before
// the last return.
void PhysicsWorld::ReturnBodies() {
    PhysicsWorld& world = Get();
    VisitAll(
        world.bodies, [&](BodyPlaces& places) { places.ReturnToSteppedPlace(world.drawnFraction); },
        [](const BodyPlaces& places) { places.PrefetchBodyIfMoved(); });
}

void PhysicsWorld::Simulate() {
    PhysicsWorld& world = Get();
    ++world.stepCount;
    world.MoveBodies();
    world.FindContacts();
    world.Contacts.Dispatch();
}

void PhysicsWorld::InterpolateBodies() {
    PhysicsWorld& world = Get();
    world.drawnFraction = Time::StepFraction;
    VisitAll(world.bodies, [&](BodyPlaces& places) { places.MoveToDrawnPlace(world.drawnFraction); });
}

// Nothing moves a body's object between the beginning of its step and its end but the body itself, or the solver for a
// solid body, unless another body shares the object. So each step begins as late as it can, in the same visit as the
// solver's launch or as the body's own move, and only a body that shares its object begins in a pass of its own.
void PhysicsWorld::MoveBodies() {
    MirrorColliders();
    const auto beginsAlone = [](const BodyPlaces& places) { return !places.Solid && places.SharesObject; };
    if (bodiesSharingObjects > 0)
        VisitAll(bodies, [&](BodyPlaces& places) {
            if (beginsAlone(places)) places.BeginStep();
        });
    Solids.Step();
    EndSteps();
}

// Lists the circle on each body's object while the end of its step has the object at hand, where nothing moves that
// object before the others are listed: no other body on it, and none above it.
void PhysicsWorld::EndSteps() {
    CircleCollider* const* const ahead = listedAhead.data();
    const size_t count = listedAhead.size();
    VisitAll(
        bodies,
        [&](BodyPlaces& places) {
            const size_t i = &places - bodies.data();
            if (const CircleCollider* next = i + BodiesAhead < count ? ahead[i + BodiesAhead] : nullptr) {
                Prefetch(next->Radius);
                Prefetch(next->index);
            }
            if (!places.Solid && !places.SharesObject) places.BeginStep();
            places.EndStep();
            if (ahead[i] && !places.SharesObject && !places.BodyAbove) triggers.ListAhead(*ahead[i], *places.Object);
        },
        [](const BodyPlaces& places) {
            if (!places.Solid) places.Body->PrefetchMotion();
        },
        Parents::Read);
}

// A collider that was a trigger in the last step and has not switched since has nothing to mirror. Most are, so the
// pass finds the others by their marks alone, in the order of the list, and reads only those. It asks ahead for each
// collider, for its object's placement, and once that has come, for the placement of the object's parent, mostly the
// body's object, which working out where the collider lies reads.
void PhysicsWorld::MirrorColliders() {
    constexpr size_t CollidersAhead = PrefetchDistance, ObjectsAhead = CollidersAhead / 2,
                     ObjectParentsAhead = ObjectsAhead / 2;
    // Writes every place and keeps those marked, without a branch for each.
    toMirror.resize(mirrored.size());
    size_t count = 0;
    for (int place = 0, places = static_cast<int>(mirrored.size()); place < places; ++place) {
        toMirror[count] = place;
        count += mirrored[place];
    }
    for (size_t i = 0; i < count; ++i) {
        if (i + CollidersAhead < count) Prefetch(*colliders[toMirror[i + CollidersAhead]]);
        if (i + ObjectsAhead < count) Shown[toMirror[i + ObjectsAhead]].Object->PrefetchPlacement();
        if (i + ObjectParentsAhead < count) Shown[toMirror[i + ObjectParentsAhead]].Object->PrefetchParentPlacement();
        const int place = toMirror[i];
        Collider& collider = *colliders[place];
        if (Shown[place].IsTrigger != collider.isTrigger) {
            collider.serial = ++lastSerial;
            Shown.Renumber(collider);
        }
        Solids.Mirror(collider);
        mirrored[place] = !collider.isTrigger;
    }
}

void PhysicsWorld::FindContacts() {
    if (colliders.empty()) return;
    Solids.Report(Contacts);
    triggers.List(colliders);
    triggers.Report(Layers(), Contacts);
}
