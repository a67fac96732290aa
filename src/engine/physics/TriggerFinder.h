#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Shape.h"

#include <vector>

class Collider;
class ContactBook;
class RigidBody;

// Finds the overlaps that involve a trigger. It starts afresh in every step, so showing, hiding, moving and resizing a
// collider cost nothing, and it only ever compares layers that touch: a thousand missiles never meet each other.
//
// Each layer's colliders are sorted along x. Where many of them begin within the width of one, as in a large crowd,
// they are also dropped into a uniform grid, so that a collider is compared only with those in the cells that it
// covers, and a step costs as much more as there are more colliders. Either way the pairs are reported in the order of
// a sweep along the sorted lists, which decides how the contact book settles ties between solids.
class TriggerFinder {
public:
    void Add(Collider& collider, const RigidBody* body);
    // Reports the overlaps among the colliders added, and forgets those.
    void Report(const LayerMatrix& matrix, ContactBook& contacts);

private:
    struct Candidate {
        Collider* Source;
        uint32_t Serial;
        const RigidBody* Body;
        Shape Area;
        bool IsTrigger, IsTerrain, MayIgnore;
    };
    // Small, so that sorting and scanning are quick.
    struct Span {
        Bounds Extent;
        int Index;
    };
    // A layer's spans, sorted by their left edges, and the cells that they cover. A span too large for the cells, or
    // not finite, is kept aside as wide.
    struct Layer {
        std::vector<Span> Spans;
        bool IsPlanned = false, HasGrid = false;
        Vec2 Origin;
        float CellsPerUnit = 0;
        int Columns = 0, Rows = 0;
        // Cell c holds the positions in Spans from CellStarts[c] to CellStarts[c + 1] in CellEntries.
        std::vector<int> CellStarts, CellEntries, Wide;
    };
    struct CellRange {
        int Left, Bottom, Right, Top;
    };

    void Sort(Layer& layer);
    void Plan(Layer& layer);
    void BuildGrid(Layer& layer);
    void SweepWithin(Layer& layer, ContactBook& contacts);
    void SweepBetween(Layer& first, Layer& second, ContactBook& contacts);
    // Reports the overlaps of a span with those of a layer's spans, from position `from` on, that begin inside it.
    void Visit(const Span& span, Layer& other, int from, ContactBook& contacts);
    void Scan(const Span& span, const Span* from, const Span* end, ContactBook& contacts) const;
    void Report(const Span& span, const Span& other, ContactBook& contacts) const;
    static bool Touch(const Candidate& first, const Candidate& second);
    static int CellOf(float coordinate, float origin, float cellsPerUnit, int count);
    static CellRange CellsOf(const Layer& layer, const Bounds& extent);

    std::vector<Candidate> candidates;
    Layer layers[LayerCount];
    // Scratch lists, kept to spare their memory from step to step.
    std::vector<float> sizes;
    std::vector<int> counts, found;
};
