#pragma once

#include "engine/scene/Prefetch.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

// Asks ahead for what the solver's step reads, from the walk that launches the bodies before it. A body's fixture, the
// fixture's shape and proxy and the proxy's node in the broad phase's tree lie in blocks of their own, scattered as
// bodies come and go, and the step reaches each from the one before it; in a crowd larger than the caches none of them
// is at hand. The walk asks for each as soon as what leads to it has come: the fixture as the body is launched, the
// shape and the proxy a body later, the proxy's node two bodies later.
//
// The step begins with a walk of the solver's contacts in the order of its list, each found through the one before,
// and they lie as scattered. The solids' contacts are noted in that order as they are read back after each step, and
// the walk asks for them by those addresses, spread evenly over its bodies, without reading any of them on the way.
// It changes nothing that the step computes.
//
// This is the one place that reaches past the solver's documented interface, for the addresses of what the step will
// read: the broad phase, a public member of the contact manager, and a fixture's proxies, which it keeps to itself. A
// fixture hands out each proxy's box by reference, and the box is the proxy's first member, so the proxy, with the id
// of its node in the tree, lies at the box's address; the broad phase hands out a node's box by reference too, and
// that is the node's first member. The assertions below stop the build should a later version of the library lay
// these out otherwise.
class SolverAhead {
public:
    // `contacts` are the addresses of the solver's contacts in the order of its list after the last step, and `passes`
    // about as many bodies as the walk will pass. A contact destroyed since lies in memory that the solver's allocator
    // keeps, or has given back, and is asked for in vain.
    SolverAhead(const b2World& solver, std::span<const std::uintptr_t> contacts, size_t passes)
        : broadPhase(solver.GetContactManager().m_broadPhase), contacts(contacts),
          contactsEachPass(passes > 0 ? (contacts.size() + passes - 1) / passes : contacts.size()) {}

    // Called for each body as it is launched, in whatever order the walk takes.
    void Pass(const b2Body& solid) {
        if (twoBack) Prefetch(broadPhase.GetFatAABB(FirstProxy(*twoBack).proxyId));
        if (oneBack) {
            Prefetch(*oneBack->GetShape());
            Prefetch(FirstProxy(*oneBack));
        }
        twoBack = oneBack;
        // A body that is not enabled has no proxies.
        oneBack = solid.IsEnabled() ? solid.GetFixtureList() : nullptr;
        if (oneBack) Prefetch(*oneBack);
        for (const size_t end = std::min(nextContact + contactsEachPass, contacts.size()); nextContact < end;
             ++nextContact)
            PrefetchAt(contacts[nextContact], sizeof(b2Contact));
    }

private:
    static_assert(offsetof(b2FixtureProxy, aabb) == 0 && offsetof(b2TreeNode, aabb) == 0);
    static_assert(std::is_same_v<decltype(std::declval<const b2Fixture&>().GetAABB(0)), const b2AABB&>);
    static_assert(std::is_same_v<decltype(std::declval<const b2BroadPhase&>().GetFatAABB(0)), const b2AABB&>);

    static const b2FixtureProxy& FirstProxy(const b2Fixture& fixture) {
        return reinterpret_cast<const b2FixtureProxy&>(fixture.GetAABB(0));
    }

    const b2BroadPhase& broadPhase;
    const b2Fixture *oneBack = nullptr, *twoBack = nullptr;
    const std::span<const std::uintptr_t> contacts;
    const size_t contactsEachPass;
    size_t nextContact = 0;
};
