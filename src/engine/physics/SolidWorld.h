#pragma once

#include "engine/physics/ContactBook.h"
#include "engine/physics/Shape.h"

#include <memory>
#include <vector>

struct BodyPlaces;
class Collider;
class ContactBook;
class RigidBody;
class SceneObject;
class b2Body;
class b2World;

// Keeps solid colliders apart, using Box2D. The scene is the truth: before each step the solver is brought in line with
// it, and afterwards the bodies' objects are moved to where the solver left them.
class SolidWorld {
public:
    SolidWorld();
    ~SolidWorld();

    // Makes, reshapes or drops the collider's counterpart in the solver.
    void Mirror(Collider& collider);
    void Step();
    // Tells the contact book of the solids that touch at the end of the last step, in the order of the solver's list.
    void Report(ContactBook& contacts);

    void Remove(Collider& collider);
    void Remove(RigidBody& body);
    // Has every pair asked again whether it collides.
    void NoteRulesChanged() { ++rulesVersion; }

    // What the solver holds, for counting its work: its bodies, its proxies, and its pairs of overlapping bounds, of
    // which some touch.
    struct Census {
        int Bodies = 0, Proxies = 0, Pairs = 0, Touching = 0;
    };
    Census Count() const;

private:
    void Renew();
    void MirrorTerrain(Collider& terrain);
    void MirrorShape(Collider& collider);
    static RigidBody* ShownBodyOf(Collider& collider);
    void Refilter(Collider& collider) const;
    b2Body* MakeBody(RigidBody* owner, Vec2 position);
    void DestroyBody(b2Body& solid);
    static void PrefetchAhead(size_t i, size_t count, auto solidAt);
    void LaunchAll();
    void LaunchInSolversOrder();
    void LaunchFromSolversList();
    void LandAll();
    static bool MovesInBroadPhase(const RigidBody& body, const b2Body& solid, Vec2 origin);
    void Launch(RigidBody& body, b2Body& solid, Vec2 origin);
    static void Land(RigidBody& body, const b2Body& solid, SceneObject& object);
    void NoteTouching();

    std::unique_ptr<b2World> solver;
    uint32_t rulesVersion = 0;
    // The places of the step's solid bodies; those whose launches wait for the walk in the solver's order; and whether
    // all their landings do.
    std::vector<BodyPlaces*> launched;
    std::vector<b2Body*> launchedInOrder;
    bool landsInOrder = false;
    // Whether the step holds a body that is not dynamic: the static bodies of colliders without a body of their own,
    // and any launched body of another type. Only such a body is swept for its time of impact against others.
    int bodiesWithoutOwner = 0;
    bool launchesOtherThanDynamic = false;
    // The solids that touch, as the last step left them, until they are reported.
    struct Touch {
        Collider *First, *Second;
        ContactBook::Manifold Manifold;
    };
    std::vector<Touch> touching;
};
