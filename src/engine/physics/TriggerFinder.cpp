#include "engine/physics/TriggerFinder.h"

#include "engine/physics/ContactBook.h"

#include <algorithm>
#include <cmath>

void TriggerFinder::Add(Collider& collider, const RigidBody* body) {
    const Shape area = collider.WorldShape();
    const Bounds extent = area.Extent();
    if (!std::isfinite(extent.Min.X)) return;
    layers[collider.Layer() & (LayerCount - 1)].push_back({extent, static_cast<int>(candidates.size())});
    candidates.push_back({&collider, body, area, collider.IsTrigger});
}

void TriggerFinder::Report(const LayerMatrix& matrix, ContactBook& contacts) {
    for (std::vector<Span>& spans : layers)
        std::sort(spans.data(), spans.data() + spans.size(),
                  [](const Span& a, const Span& b) { return a.Extent.Min.X < b.Extent.Min.X; });

    for (int first = 0; first < LayerCount; ++first) {
        if (layers[first].empty()) continue;
        const LayerMask touched = matrix.Touched(first);
        if (touched & MaskOf(first)) SweepWithin(layers[first], contacts);
        for (int second = first + 1; second < LayerCount; ++second)
            if (touched & MaskOf(second)) SweepBetween(layers[first], layers[second], contacts);
        layers[first].clear();
    }
    candidates.clear();
}

void TriggerFinder::SweepWithin(const std::vector<Span>& spans, ContactBook& contacts) const {
    for (const Span& span : spans)
        Scan(span, &span + 1, spans.data() + spans.size(), contacts);
}

// Walks both lists from left to right. Each span looks at those of the other list that begin inside it.
void TriggerFinder::SweepBetween(const std::vector<Span>& first, const std::vector<Span>& second,
                                 ContactBook& contacts) const {
    const Span *a = first.data(), *aEnd = a + first.size();
    const Span *b = second.data(), *bEnd = b + second.size();
    while (a != aEnd && b != bEnd) {
        if (a->Extent.Min.X <= b->Extent.Min.X)
            Scan(*a++, b, bEnd, contacts);
        else
            Scan(*b++, a, aEnd, contacts);
    }
}

void TriggerFinder::Scan(const Span& span, const Span* from, const Span* end, ContactBook& contacts) const {
    for (const Span* other = from; other != end && other->Extent.Min.X <= span.Extent.Max.X; ++other) {
        if (other->Extent.Min.Y > span.Extent.Max.Y || other->Extent.Max.Y < span.Extent.Min.Y) continue;
        const Candidate &first = candidates[span.Index], &second = candidates[other->Index];
        if (Touch(first, second)) contacts.Add(*first.Source, *second.Source);
    }
}

bool TriggerFinder::Touch(const Candidate& first, const Candidate& second) {
    if (!first.IsTrigger && !second.IsTrigger) return false;
    if ((first.Body && first.Body == second.Body) || first.Source->Ignores(*second.Source)) return false;
    if (first.Source->IsTerrain()) return !second.Source->IsTerrain() && first.Source->Overlaps(second.Area);
    return second.Source->IsTerrain() ? second.Source->Overlaps(first.Area) : first.Area.Overlaps(second.Area);
}
