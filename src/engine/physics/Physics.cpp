/*
 * Answers overlaps and casts by testing the colliders of the world's list one by one, without a
 * spatial index. Nearest does the walk and the ordering, and each question gives it a test and
 * copies the answers into the caller's buffer. A ray is a circle of radius 0, and the forms that
 * return one hit pass a buffer of one.
 */
#include "engine/physics/Physics.h"

#include "engine/frame/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/templates/ElementKind.h"

#include <algorithm>

namespace {

// The constant is there for its initialiser, which hands over the name lookup while the program's
// statics are set up.
[[maybe_unused]] const bool templatesKnowLayerNames = (SetLayerNameReader(Physics::LayerNamed), true);

struct Candidate {
    Collider* Found;
    Impact At;
};

// Runs `test` on the colliders of the layers and returns the nearest `limit` of those that it accepts.
std::span<const Candidate> Nearest(LayerMask layers, size_t limit, auto test) {
    // Keeps its memory between calls. The span returned points into it, so it holds only until the
    // next question of the same kind.
    static std::vector<Candidate> candidates;
    candidates.clear();
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        if (!(layers & MaskOf(collider->Layer()))) continue;
        const std::optional<Impact> impact = test(*collider);
        if (!impact) continue;
        // Equal distances stay in the order of the world's list: after 1, 2, 2, another 2 goes
        // last.
        const auto place = std::ranges::upper_bound(candidates, impact->Distance, {},
                                                    [](const Candidate& other) { return other.At.Distance; });
        candidates.insert(place, {collider, *impact});
    }
    return {candidates.data(), std::min(limit, candidates.size())};
}

} // namespace

int Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Ref<Collider>> results) {
    const Shape circle = Shape::Circle(center, radius);
    const auto found = Nearest(layers, results.size(), [&](const Collider& collider) -> std::optional<Impact> {
        if (!collider.Overlaps(circle)) return std::nullopt;
        // Orders by the distance between centres, not to the collider's edge.
        return Impact{Distance(center, collider.WorldShape().Center)};
    });
    for (size_t i = 0; i < found.size(); ++i)
        results[i] = found[i].Found;
    return static_cast<int>(found.size());
}

int Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers,
                        std::span<CastHit> results) {
    // With a unit direction, distances are lengths: along (3, 4), a hit at distance 5 puts the
    // centroid at origin + (3, 4).
    const Sweep sweep{origin, radius, direction.Normalized(), distance};
    const auto found =
        Nearest(layers, results.size(), [&](const Collider& collider) { return collider.Intercept(sweep); });
    for (size_t i = 0; i < found.size(); ++i) {
        const Impact& at = found[i].At;
        results[i] = {found[i].Found, at.Distance, at.Point, at.Normal, origin + sweep.Direction * at.Distance};
    }
    return static_cast<int>(found.size());
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                           LayerMask layers) {
    CastHit hit;
    if (CircleCast(origin, radius, direction, distance, layers, {&hit, 1}) == 0) return std::nullopt;
    return hit;
}

int Physics::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, std::span<CastHit> results) {
    return CircleCast(origin, 0, direction, distance, layers, results);
}

std::optional<CastHit> Physics::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CircleCast(origin, 0, direction, distance, layers);
}

int Physics::LayerNamed(std::string_view name) {
    return PhysicsWorld::Get().Layers().LayerNamed(name);
}

void Physics::IgnoreLayerCollision(int first, int second, bool ignore) {
    PhysicsWorld::Get().Layers().SetIgnored(first, second, ignore);
    PhysicsWorld::Get().Solids.NoteRulesChanged();
}

double Physics::Now() {
    // Multiplying the count, rather than adding up steps, gathers no rounding error.
    return static_cast<double>(PhysicsWorld::Get().StepCount()) * Time::PhysicsStep;
}
