#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"

// Where a cast met a collider.
struct CastHit {
    Ref<class Collider> Collider;
    float Distance = 0;
    // On the collider's surface, and pointing out of it.
    Vec2 Point, Normal;
    // The centre of the cast circle at that moment.
    Vec2 Centroid;
};

// Questions to the physical world (docs/physics.md). They see every shown collider on the layers asked for, triggers
// too, where it is at this moment. Answers come nearest first, one to a collider. The forms that take a buffer keep as
// many as fit, return their number, and allocate nothing.
namespace Physics {

int OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Ref<Collider>> results);

// The direction need not be a unit vector. What the circle touches from the start is hit at distance 0.
int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers, std::span<CastHit> results);
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers);
int RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, std::span<CastHit> results);
std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

// Throws on a name that content/layers.txt does not have.
int LayerNamed(std::string_view name);
// Suspends or restores the contacts that content/layers.txt allows between two layers.
void IgnoreLayerCollision(int first, int second, bool ignore = true);

// The physics clock: game seconds at the current step.
double Now();

} // namespace Physics
