#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Shape.h"

#include <vector>

class Collider;
class ContactBook;
class RigidBody;

// Finds the overlaps that involve a trigger. It starts afresh in every step, so showing, hiding, moving and resizing a
// collider cost nothing, and it only ever compares layers that touch: a thousand missiles never meet each other.
class TriggerFinder {
public:
    void Add(Collider& collider, const RigidBody* body);
    // Reports the overlaps among the colliders added, and forgets those.
    void Report(const LayerMatrix& matrix, ContactBook& contacts);

private:
    struct Candidate {
        Collider* Source;
        const RigidBody* Body;
        Shape Area;
        bool IsTrigger;
    };
    // Small, so that sorting and scanning are quick.
    struct Span {
        Bounds Extent;
        int Index;
    };

    void SweepWithin(const std::vector<Span>& spans, ContactBook& contacts) const;
    void SweepBetween(const std::vector<Span>& first, const std::vector<Span>& second, ContactBook& contacts) const;
    void Scan(const Span& span, const Span* from, const Span* end, ContactBook& contacts) const;
    static bool Touch(const Candidate& first, const Candidate& second);

    std::vector<Candidate> candidates;
    std::vector<Span> layers[LayerCount];
};
