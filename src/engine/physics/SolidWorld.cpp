#include "engine/physics/SolidWorld.h"

#include "engine/frame/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Prefetch.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace {

constexpr int VelocityIterations = 8, PositionIterations = 3;
constexpr float LeastMass = 1e-4f, LeastRadius = 1e-4f;
// Differences below this are rounding, not movement.
constexpr float Tolerance = 1e-4f;

// The walks around a step go through the bodies' places where the solver holds at least one body for every this many
// places; with fewer, passing over every place costs more than following the solver's own list.
constexpr int PlacesForEachSolid = 4;
// How far ahead of itself a walk around a step asks for what launching or landing a solid reads; what is found through
// that, its object's parent, it asks for nearer, once the object's placement has come.
constexpr size_t SolidsAhead = PrefetchDistance, ParentsAhead = SolidsAhead / 2;

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.X, vector.Y};
}

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

RigidBody* OwnerOf(b2Body& solid) {
    return reinterpret_cast<RigidBody*>(solid.GetUserData().pointer);
}

void ForEachFixture(b2Body& solid, const Collider& collider, auto action) {
    for (b2Fixture *fixture = solid.GetFixtureList(), *next; fixture; fixture = next) {
        next = fixture->GetNext();
        if (&ColliderOf(*fixture) == &collider) action(*fixture);
    }
}

// The solver asks about new pairs in its step, when nothing has changed since the colliders were mirrored. So each
// fixture carries what the question needs of its collider in its filter data, which only the solver's own filter would
// read: the layer, and whether it ignores any other collider. The colliders are read only for a pair that their layers
// would keep apart and one of which ignores some.
b2Filter FilterOf(const Collider& collider) {
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(collider.Layer());
    filter.maskBits = collider.IgnoresAny();
    return filter;
}

int LayerOf(const b2Fixture& fixture) {
    return fixture.GetFilterData().categoryBits;
}

bool MayIgnore(const b2Fixture& fixture) {
    return fixture.GetFilterData().maskBits != 0;
}

void AddFixture(b2Body& solid, Collider& collider, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    definition.filter = FilterOf(collider);
    solid.CreateFixture(&definition);
}

bool IsNear(Vec2 a, Vec2 b) {
    return (a - b).SquaredLength() < Tolerance * Tolerance;
}

bool ChangesType(const RigidBody& body, const b2Body& solid) {
    return solid.GetType() != ToBox2D(body.Type);
}

// How far the game has moved a solid's object since the solver last placed the solid, and how the solver is to take
// it there: a travelled move is stepped at a velocity, so that walls stop it; any other is a jump.
struct Moved {
    Vec2 By;
    bool Travels = false, Jumps = false;
};

Moved MovedSinceStep(const RigidBody& body, const b2Body& solid, Vec2 origin) {
    const Vec2 moved = origin - FromBox2D(solid.GetPosition());
    if (IsNear(moved, {})) return {moved};
    const bool travels = body.Type == BodyType::Dynamic && moved.Length() <= RigidBody::LongestTravelledMove;
    return {moved, travels, !travels};
}

bool IsNear(const Shape& a, const Shape& b) {
    if (a.IsCircle) return IsNear(a.Center, b.Center) && std::abs(a.Radius - b.Radius) < Tolerance;
    return std::ranges::equal(a.Corners, b.Corners, [](Vec2 p, Vec2 q) { return IsNear(p, q); });
}

Shape RelativeTo(Shape shape, Vec2 origin) {
    shape.Center -= origin;
    for (Vec2& corner : shape.Corners)
        corner -= origin;
    return shape;
}

// Fills the solver's shape in place, which keeps its contacts. b2PolygonShape::Set would refuse a very thin box.
void Reshape(b2Shape& target, const Shape& shape) {
    if (shape.IsCircle) {
        static_cast<b2CircleShape&>(target).m_p = ToBox2D(shape.Center);
        target.m_radius = std::max(shape.Radius, LeastRadius);
        return;
    }
    auto& polygon = static_cast<b2PolygonShape&>(target);
    polygon.m_count = 4;
    polygon.m_centroid = ToBox2D(shape.Center);
    for (int i = 0; i < 4; ++i) {
        const Vec2 along = shape.Corners[(i + 1) % 4] - shape.Corners[i];
        polygon.m_vertices[i] = ToBox2D(shape.Corners[i]);
        polygon.m_normals[i] = ToBox2D(Vec2(along.Y, -along.X) / along.Length());
    }
}

void AddShape(b2Body& solid, Collider& collider, const Shape& shape) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& target = shape.IsCircle ? static_cast<b2Shape&>(circle) : polygon;
    Reshape(target, shape);
    AddFixture(solid, collider, target);
}

class LayerFilter : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!(PhysicsWorld::Get().Layers().Blocked(LayerOf(*a)) & MaskOf(LayerOf(*b)))) return false;
        return !(MayIgnore(*a) || MayIgnore(*b)) || !ColliderOf(*a).Ignores(ColliderOf(*b));
    }
};

} // namespace

SolidWorld::SolidWorld() {
    Renew();
}

// The solver numbers its proxies from a list of free ones and keeps its tree's shape, and both decide the order in
// which contacts are found and solved. An empty world therefore starts afresh, so that what one battle left behind
// cannot change how the next one is solved.
void SolidWorld::Renew() {
    static LayerFilter filter;
    solver = std::make_unique<b2World>(b2Vec2(0, 0));
    solver->SetContactFilter(&filter);
    solver->SetAllowSleeping(false);
    // Nothing applies a force to a body, so there are none to clear after a step, which would visit every body again.
    solver->SetAutoClearForces(false);
}

SolidWorld::~SolidWorld() = default;

SolidWorld::Census SolidWorld::Count() const {
    Census census{
        .Bodies = solver->GetBodyCount(), .Proxies = solver->GetProxyCount(), .Pairs = solver->GetContactCount()};
    for (const b2Contact* contact = solver->GetContactList(); contact; contact = contact->GetNext())
        census.Touching += contact->IsTouching();
    return census;
}

void SolidWorld::Mirror(Collider& collider) {
    if (collider.IsTrigger()) return Remove(collider);
    if (collider.IsTerrain())
        MirrorTerrain(collider);
    else
        MirrorShape(collider);
    Refilter(collider);
}

void SolidWorld::MirrorTerrain(Collider& terrain) {
    if (terrain.solid.Body && terrain.solid.OutlineVersion == terrain.OutlineVersion()) return;
    Remove(terrain);
    terrain.solid = {.Body = MakeBody(nullptr, {}), .OutlineVersion = terrain.OutlineVersion()};
    for (const Collider::Outline& outline : terrain.Outlines()) {
        std::vector<b2Vec2> points;
        for (Vec2 point : outline)
            points.push_back(ToBox2D(point));
        b2ChainShape chain;
        chain.CreateLoop(points.data(), static_cast<int>(points.size()));
        AddFixture(*terrain.solid.Body, terrain, chain);
    }
}

// The collider's entry among the shown colliders knows its body until one comes or goes above it, so that mirroring a
// solid reads neither the collider's reference to its body nor the body. The entries only read the bodies, which the
// physics world owns and the solver moves.
RigidBody* SolidWorld::ShownBodyOf(Collider& collider) {
    ShownColliders& shown = PhysicsWorld::Get().Shown;
    const int place = collider.index;
    return const_cast<RigidBody*>(shown[place].BodyIsKnown ? shown.BodyAt(place) : shown.BodyOf(collider, place));
}

void SolidWorld::MirrorShape(Collider& collider) {
    RigidBody* const owner = ShownBodyOf(collider);
    b2Body*& solid = collider.solid.Body;
    const bool isOwners = solid && collider.solid.Owner == owner;
    const SceneObject* const ownerObject = !owner ? nullptr : isOwners ? collider.solid.OwnerObject : &owner->Object();
    const Vec2 origin = ownerObject ? ownerObject->Position().XY() : Vec2();
    const Shape shape = RelativeTo(collider.WorldShape(), origin);
    if (shape.IsFlat()) return Remove(collider);
    if (solid && !isOwners) Remove(collider);

    if (!solid) {
        b2Body* const ownSolid = owner ? PhysicsWorld::Get().PlacesOf(*owner).Solid : nullptr;
        solid = ownSolid ? ownSolid : MakeBody(owner, origin);
        collider.solid.Owner = owner;
        collider.solid.OwnerObject = ownerObject;
        AddShape(*solid, collider, shape);
    } else if (!IsNear(shape, collider.solid.LocalShape)) {
        ForEachFixture(*solid, collider, [&](b2Fixture& fixture) { Reshape(*fixture.GetShape(), shape); });
        solid->SetTransform(solid->GetPosition(), 0); // Refreshes its place in the broad phase.
    } else {
        return;
    }
    collider.solid.LocalShape = shape;
}

void SolidWorld::Refilter(Collider& collider) const {
    Collider::Solid& solid = collider.solid;
    if (!solid.Body || (solid.Layer == collider.Layer() && solid.RulesVersion == rulesVersion)) return;
    solid.Layer = collider.Layer();
    solid.RulesVersion = rulesVersion;
    const b2Filter filter = FilterOf(collider);
    ForEachFixture(*solid.Body, collider, [&](b2Fixture& fixture) { fixture.SetFilterData(filter); });
    solid.Body->SetTransform(solid.Body->GetPosition(), 0); // Has new pairs looked for before the step.
}

b2Body* SolidWorld::MakeBody(RigidBody* owner, Vec2 position) {
    b2BodyDef definition;
    definition.type = owner ? ToBox2D(owner->Type) : b2_staticBody;
    definition.position = ToBox2D(position);
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    b2Body* const solid = solver->CreateBody(&definition);
    if (owner)
        PhysicsWorld::Get().PlacesOf(*owner).Solid = solid;
    else
        ++bodiesWithoutOwner;
    return solid;
}

void SolidWorld::DestroyBody(b2Body& solid) {
    for (b2Fixture* fixture = solid.GetFixtureList(); fixture; fixture = fixture->GetNext())
        ColliderOf(*fixture).solid.Body = nullptr;
    if (RigidBody* owner = OwnerOf(solid))
        PhysicsWorld::Get().PlacesOf(*owner).Solid = nullptr;
    else
        --bodiesWithoutOwner;
    solver->DestroyBody(&solid);
    if (solver->GetBodyCount() == 0) Renew();
}

void SolidWorld::Remove(Collider& collider) {
    b2Body* const solid = std::exchange(collider.solid.Body, nullptr);
    if (!solid) return;
    ForEachFixture(*solid, collider, [&](b2Fixture& fixture) { solid->DestroyFixture(&fixture); });
    if (!solid->GetFixtureList()) DestroyBody(*solid);
}

void SolidWorld::Remove(RigidBody& body) {
    if (b2Body* const solid = PhysicsWorld::Get().PlacesOf(body).Solid) DestroyBody(*solid);
}

// Where most bodies are solid, the walks around the solver's step go through the bodies' places in memory order, asking
// ahead for what each reads, rather than through the solver's list, whose bodies lie scattered over its blocks and are
// found each through the one before. What the solver computes depends on the order of that list in two ways, and only
// there do the walks keep it:
// - its broad phase finds pairs in the order in which it hears of moves, and the step solves them in the order found,
//   so the launches that tell it of one, a jump or a change of type (MovesInBroadPhase), wait for a walk of the list;
// - a landing moves its object and everything below it, so where any solid lies on or below another body's object, or
//   shares its object, every landing takes the list.
// Where few bodies are solid, both walks take the list. A test holds a crowd to the same bit in either order.
//
// The solver sweeps for times of impact only the pairs in which a body is static or kinematic, as no body is a bullet.
// Where every body is dynamic the sweep meets none of them and changes nothing, though it walks every body and contact
// twice, so it is left out of such steps.
void SolidWorld::Step() {
    launchesOtherThanDynamic = false;
    LaunchAll();
    solver->SetContinuousPhysics(bodiesWithoutOwner > 0 || launchesOtherThanDynamic);
    solver->Step(Time::PhysicsStep, VelocityIterations, PositionIterations);
    NoteTouching();
    LandAll();
}

// Asks for what launching or landing the solids ahead reads, where `solidAt` gives the places of each or none: of the
// one SolidsAhead on, its solver's body, its RigidBody's fields and its object's placement, and of the one ParentsAhead
// on, whose placement has come by then, the placement of its object's parent, which reading or moving the object in the
// world reads.
void SolidWorld::PrefetchAhead(size_t i, size_t count, auto solidAt) {
    if (i + SolidsAhead < count)
        if (const BodyPlaces* const places = solidAt(i + SolidsAhead)) {
            Prefetch(*places->Solid);
            places->Body->PrefetchMotion();
            Prefetch(places->Body->isTravelling);
            places->Object->PrefetchPlacement();
        }
    if (i + ParentsAhead < count)
        if (const BodyPlaces* const places = solidAt(i + ParentsAhead)) places->Object->PrefetchParentPlacement();
}

// Launches the solids in the order of their places, keeping the places for the landings, and then those whose launches
// must come in the solver's order.
void SolidWorld::LaunchAll() {
    launched.clear();
    launchedInOrder.clear();
    landsInOrder = false;
    std::vector<BodyPlaces>& bodies = PhysicsWorld::Get().bodies;
    if (solver->GetBodyCount() < static_cast<int>(bodies.size()) / PlacesForEachSolid) return LaunchFromSolversList();
    const auto solidAt = [&](size_t i) { return bodies[i].Solid ? &bodies[i] : nullptr; };
    for (size_t i = 0, count = bodies.size(); i < count; ++i) {
        PrefetchAhead(i, count, solidAt);
        BodyPlaces& places = bodies[i];
        if (!places.Solid) continue;
        launched.push_back(&places);
        places.BeginStep();
        landsInOrder |= places.BodyAbove || places.SharesObject;
        const Vec2 origin = places.Object->Position().XY();
        if (MovesInBroadPhase(*places.Body, *places.Solid, origin))
            launchedInOrder.push_back(places.Solid);
        else
            Launch(*places.Body, *places.Solid, origin);
    }
    if (!launchedInOrder.empty()) LaunchInSolversOrder();
}

// Passing over the places reads every body's; where few of them are solid, as in a crowd of triggers, the solver's own
// list is the shorter walk, and the landings take it too.
void SolidWorld::LaunchFromSolversList() {
    landsInOrder = true;
    for (b2Body* solid = solver->GetBodyList(); solid; solid = solid->GetNext()) {
        if (RigidBody* owner = OwnerOf(*solid)) {
            PhysicsWorld::Get().PlacesOf(*owner).BeginStep();
            Launch(*owner, *solid, owner->Position().XY());
        }
    }
}

// Few launches move a solid in the broad phase. The walk ends with the last of them.
void SolidWorld::LaunchInSolversOrder() {
    for (b2Body* solid = solver->GetBodyList(); solid && !launchedInOrder.empty(); solid = solid->GetNext())
        if (const auto found = std::ranges::find(launchedInOrder, solid); found != launchedInOrder.end()) {
            RigidBody& body = *OwnerOf(*solid);
            Launch(body, *solid, body.Position().XY());
            launchedInOrder.erase(found);
        }
}

// `launched` points into the physics world's list of places, which the solver's step leaves as it is: no hook runs in
// it.
void SolidWorld::LandAll() {
    if (landsInOrder) {
        for (b2Body* solid = solver->GetBodyList(); solid; solid = solid->GetNext())
            if (RigidBody* owner = OwnerOf(*solid)) Land(*owner, *solid, owner->Object());
        return;
    }
    for (size_t i = 0, count = launched.size(); i < count; ++i) {
        PrefetchAhead(i, count, [&](size_t ahead) { return launched[ahead]; });
        Land(*launched[i]->Body, *launched[i]->Solid, *launched[i]->Object);
    }
}

// Whether launching the body tells the solver's broad phase of a move: a change of type touches its proxies, and a jump
// moves them (Launch).
bool SolidWorld::MovesInBroadPhase(const RigidBody& body, const b2Body& solid, Vec2 origin) {
    return ChangesType(body, solid) || MovedSinceStep(body, solid, origin).Jumps;
}

void SolidWorld::Launch(RigidBody& body, b2Body& solid, Vec2 origin) {
    launchesOtherThanDynamic |= body.Type != BodyType::Dynamic;
    body.ApplyDrag();
    if (ChangesType(body, solid)) solid.SetType(ToBox2D(body.Type));
    const b2MassData mass{std::max(body.Mass, LeastMass), {0, 0}, 0};
    if (solid.GetMass() != mass.mass) solid.SetMassData(&mass);

    body.stepOrigin = origin;
    const Moved moved = MovedSinceStep(body, solid, origin);
    body.isTravelling = moved.Travels;
    if (moved.Jumps) solid.SetTransform(ToBox2D(origin), 0);
    body.attemptedVelocity = moved.Travels ? body.Velocity + moved.By / Time::PhysicsStep : body.Velocity;
    solid.SetLinearVelocity(ToBox2D(body.attemptedVelocity));
}

// Moving by the difference leaves room for a parent that is a body too.
void SolidWorld::Land(RigidBody& body, const b2Body& solid, SceneObject& object) {
    const Vec2 moved = FromBox2D(solid.GetPosition()) - body.stepOrigin;
    if (!IsNear(moved, {})) object.Move(moved);
    if (!body.isTravelling) body.Velocity = FromBox2D(solid.GetLinearVelocity());
}

// The solver's step ends with walks of its contacts, which leave them, their fixtures and their bodies in the caches;
// by the time the contacts are reported, the passes over every body have pushed them out. So the touching ones are
// read back at once, in the order of the solver's list, which decides which of two contacts of one pair approached as
// fast stands for both. Between the step and the report the bodies' steps only end, which runs no hook: no collider
// leaves the solver meanwhile.
void SolidWorld::NoteTouching() {
    const auto attemptedVelocity = [](b2Fixture& fixture) {
        const RigidBody* owner = OwnerOf(*fixture.GetBody());
        return owner ? owner->attemptedVelocity : Vec2();
    };
    touching.clear();
    for (b2Contact* contact = solver->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        b2Fixture &first = *contact->GetFixtureA(), &second = *contact->GetFixtureB();
        const Vec2 normal = FromBox2D(manifold.normal);
        const float approach = Dot(attemptedVelocity(first) - attemptedVelocity(second), normal);
        touching.push_back(
            {&ColliderOf(first), &ColliderOf(second), {FromBox2D(manifold.points[0]), normal, approach}});
    }
}

void SolidWorld::Report(ContactBook& contacts) {
    for (const Touch& touch : touching)
        contacts.Add(*touch.First, *touch.Second, touch.Manifold);
    touching.clear();
}
