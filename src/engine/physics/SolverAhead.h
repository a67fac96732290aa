#pragma once

#include "engine/scene/Prefetch.h"

#include <box2d/box2d.h>
#include <cstddef>
#include <type_traits>

// Asks ahead for what the solver's step reads of each body, from the walk that launches the bodies before it. A body's
// fixture, the fixture's shape and proxy, the proxy's node in the broad phase's tree and the body's contacts lie in
// blocks of their own, scattered as bodies come and go, and the step reaches each from the one before it; in a crowd
// larger than the caches none of them is at hand. The walk asks for each as soon as what leads to it has come: the
// fixture and the first contact as the body is launched, the shape, the proxy and the rest of the contact a body
// later, the proxy's node two bodies later. It changes nothing that the step computes.
//
// This is the one place that reaches past the solver's documented interface, for the addresses of what the step will
// read: the broad phase, a public member of the contact manager, and a fixture's proxies, which it keeps to itself. A
// fixture hands out each proxy's box by reference, and the box is the proxy's first member, so the proxy, with the id
// of its node in the tree, lies at the box's address; the broad phase hands out a node's box by reference too, and
// that is the node's first member. The assertions below stop the build should a later version of the library lay
// these out otherwise.
class SolverAhead {
public:
    explicit SolverAhead(const b2World& solver) : broadPhase(solver.GetContactManager().m_broadPhase) {}

    // Called for each body as it is launched, in whatever order the walk takes.
    void Pass(const b2Body& solid) {
        if (twoBack) Prefetch(broadPhase.GetFatAABB(FirstProxy(*twoBack).proxyId));
        if (oneBack) {
            Prefetch(*oneBack->GetShape());
            Prefetch(FirstProxy(*oneBack));
        }
        if (contactBack) Prefetch(*contactBack->contact, sizeof(b2Contact));
        twoBack = oneBack;
        // A body that is not enabled has no proxies.
        oneBack = solid.IsEnabled() ? solid.GetFixtureList() : nullptr;
        contactBack = solid.GetContactList();
        if (oneBack) Prefetch(*oneBack);
        if (contactBack) Prefetch(*contactBack);
    }

    // Forgets the body's contact that the next pass would read: a launch that changes the body's type destroys them.
    void ForgetContacts() { contactBack = nullptr; }

private:
    static_assert(offsetof(b2FixtureProxy, aabb) == 0 && offsetof(b2TreeNode, aabb) == 0);
    static_assert(std::is_same_v<decltype(std::declval<const b2Fixture&>().GetAABB(0)), const b2AABB&>);
    static_assert(std::is_same_v<decltype(std::declval<const b2BroadPhase&>().GetFatAABB(0)), const b2AABB&>);

    static const b2FixtureProxy& FirstProxy(const b2Fixture& fixture) {
        return reinterpret_cast<const b2FixtureProxy&>(fixture.GetAABB(0));
    }

    const b2BroadPhase& broadPhase;
    const b2Fixture *oneBack = nullptr, *twoBack = nullptr;
    const b2ContactEdge* contactBack = nullptr;
};
