#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Shape.h"
#include "engine/physics/ShownColliders.h"

#include <span>
#include <vector>

class CircleCollider;
class Collider;
class ContactBook;
class RigidBody;

// Finds the overlaps that involve a trigger. It starts afresh in every step, so showing, hiding, moving and resizing a
// collider cost nothing, and it only ever compares layers that touch: a thousand missiles never meet each other. Of
// each collider it reads only the shape; what else it needs is in the collider's entry of ShownColliders, and what it
// finds of the shapes is kept side by side at the same places.
//
// Two layers of few colliders are sorted along x and swept. Where either is crowded, the smaller of the two is dropped
// into a uniform grid instead, its cells side by side in one list that holds the colliders' bounds, and each collider
// of the other is compared only with those in the cells that it covers, so that a step costs as much more as there are
// more colliders. The contact book orders what it is told, so the order in which the pairs are found does not matter.
class TriggerFinder {
public:
    explicit TriggerFinder(ShownColliders& shown) : shown(shown) {}

    // Lists a shown circle on the object where it is this step, ahead of the others: for one whose object nothing
    // moves between then and the listing of the others, so that it is listed while its object is at hand. Of the
    // circle it reads only its own fields.
    void ListAhead(const CircleCollider& circle, const SceneObject& object);
    // Lists the other shown colliders, and files all, in the order of their places in the world's list.
    void List(const std::vector<Collider*>& colliders);
    // Reports the overlaps among the colliders listed, and forgets those.
    void Report(const LayerMatrix& matrix, ContactBook& contacts);

private:
    // Where a listed collider is this step: a circle whole, any other shape by its place in a list of figures.
    struct Area {
        Vec2 Center;
        float Radius;
        int Figure;
    };
    // Small, so that sorting and scanning are quick. Its index is its collider's place in the world's list.
    struct Span {
        Bounds Extent;
        int Index;
    };
    // A span in a cell, with the first of the cells that it covers along each axis.
    struct Entry {
        Span Item;
        int Left, Bottom;
    };
    // A layer's spans in the order added, then either sorted by their left edges or filed in the cells that they
    // cover. A span too large for the cells, or not finite, is kept aside as wide.
    struct Layer {
        std::vector<Span> Spans;
        // How many of them are triggers.
        int Triggers = 0;
        bool IsSorted = false, HasGrid = false;
        Vec2 Origin;
        float CellsPerUnit = 0;
        int Columns = 0, Rows = 0;
        // Cell c holds CellEntries from CellStarts[c] to CellStarts[c + 1].
        std::vector<int> CellStarts;
        std::vector<Entry> CellEntries;
        std::vector<Span> Wide;
    };
    // The spans of a layer that fit its cells: how many, and the bounds around them.
    struct Fitting {
        Bounds Covered;
        int Count = 0;
    };
    struct CellRange {
        int Left, Bottom, Right, Top;
        int Count() const { return (Right - Left + 1) * (Top - Bottom + 1); }
    };

    static bool IsCrowded(const Layer& layer);
    static const Layer& SortedOf(Layer& layer);
    void GridOf(Layer& layer);
    void BuildGrid(Layer& layer);
    float MiddleCellSize(const Layer& layer);
    Fitting SetAsideWide(Layer& layer, float cell);
    void LayOutCells(Layer& layer, const Fitting& fitting, float cell);
    void CountPerCell(Layer& layer);
    void FileInCells(Layer& layer);
    void SweepWithin(const Layer& layer, ContactBook& contacts);
    void SweepBetween(const Layer& first, const Layer& second, ContactBook& contacts);
    void Scan(const Span& span, const Span* from, const Span* end, ContactBook& contacts) const;
    // Reports the overlaps of a span with those of a gridded layer, each once; within one layer, only those with spans
    // added after it.
    void Query(const Span& span, const Layer& grid, bool isWithin, ContactBook& contacts) const;
    void Add(Collider& collider, int place);
    void Keep(int place, const Shape& area);
    void File(int place, int layer, const Bounds& extent);
    void Report(const Span& span, const Span& other, ContactBook& contacts) const;
    bool Touch(int first, int second) const;
    Shape ShapeOf(int place) const;
    static int CellOf(float coordinate, float origin, float cellsPerUnit, int count);
    static CellRange CellsOf(const Layer& layer, const Bounds& extent);

    ShownColliders& shown;
    // Those of the world's list, and their areas at the same places.
    std::span<Collider* const> listed;
    std::vector<Area> areas;
    // Beside them, for a collider listed ahead in this step, 1 + its layer, until the listing of the others reads it;
    // 0 for any other. A byte each, so that the listing reads little more.
    std::vector<uint8_t> layersAhead;
    std::vector<Shape> figures;
    Layer layers[LayerCount];
    // Scratch lists, kept to spare their memory from step to step.
    std::vector<float> sizes;
    std::vector<int> counts;
    std::vector<CellRange> ranges;
};
