#include "engine/physics/TriggerFinder.h"

#include "engine/physics/ContactBook.h"

#include <algorithm>
#include <cmath>

namespace {

// A cell's side, in the larger sides of a layer's middle-sized span.
constexpr float CellPerSpan = 2;
constexpr float SmallestCell = 1e-3f;
// A span longer than this many cells, or not finite, is compared along the sorted list instead.
constexpr float WideSpanCells = 4;
// More cells than this to visit, and a span is compared along the sorted list instead.
constexpr int MostVisitedCells = 64;
// The grid grows its cells rather than hold more than this many for each span, so that a few colliders far apart cost
// little.
constexpr double MostCellsPerSpan = 4;
// A sweep along the sorted list is quicker than the grid until, on average, this many spans begin within the width of
// one, and a layer has this many spans. One span in so many is asked.
constexpr double GridFromSpansAlongAWidth = 32;
constexpr int GridFromSpans = 256, SampleStride = 8;

bool IsFinite(const Bounds& extent) {
    return std::isfinite(extent.Min.X) && std::isfinite(extent.Min.Y) && std::isfinite(extent.Max.X) &&
           std::isfinite(extent.Max.Y);
}

float LargerSide(const Bounds& extent) {
    return std::max(extent.Width(), extent.Height());
}

// Leaves room to grow, so that a crowd that changes a little from step to step soon stops allocating.
void Resize(std::vector<int>& list, size_t size) {
    if (size > list.capacity()) list.reserve(size + size / 2);
    list.resize(size);
}

} // namespace

void TriggerFinder::Add(Collider& collider, const RigidBody* body) {
    const Shape area = collider.WorldShape();
    const Bounds extent = area.Extent();
    if (!std::isfinite(extent.Min.X)) return;
    layers[collider.Layer() & (LayerCount - 1)].Spans.push_back({extent, static_cast<int>(candidates.size())});
    candidates.push_back(
        {&collider, collider.serial, body, area, collider.IsTrigger, collider.IsTerrain(), !collider.ignored.empty()});
}

void TriggerFinder::Report(const LayerMatrix& matrix, ContactBook& contacts) {
    for (Layer& layer : layers)
        Sort(layer);

    for (int first = 0; first < LayerCount; ++first) {
        if (layers[first].Spans.empty()) continue;
        const LayerMask touched = matrix.Touched(first);
        if (touched & MaskOf(first)) SweepWithin(layers[first], contacts);
        for (int second = first + 1; second < LayerCount; ++second)
            if (touched & MaskOf(second)) SweepBetween(layers[first], layers[second], contacts);
        layers[first].Spans.clear();
    }
    candidates.clear();
}

void TriggerFinder::Sort(Layer& layer) {
    std::sort(layer.Spans.data(), layer.Spans.data() + layer.Spans.size(),
              [](const Span& a, const Span& b) { return a.Extent.Min.X < b.Extent.Min.X; });
    layer.IsPlanned = layer.HasGrid = false;
}

// Samples how far a sweep would scan from a span: as far as the spans that begin within it.
void TriggerFinder::Plan(Layer& layer) {
    layer.IsPlanned = true;
    const int count = static_cast<int>(layer.Spans.size());
    if (count < GridFromSpans) return;
    const Span* const end = layer.Spans.data() + count;
    double scanned = 0;
    int samples = 0;
    for (const Span* span = layer.Spans.data(); span < end; span += SampleStride, ++samples)
        scanned += std::upper_bound(span + 1, end, span->Extent.Max.X,
                                    [](float right, const Span& next) { return right < next.Extent.Min.X; }) -
                   (span + 1);
    if (scanned > GridFromSpansAlongAWidth * samples) BuildGrid(layer);
}

// Counts the spans of each cell, and then files them, so that the cells lie side by side in one list.
void TriggerFinder::BuildGrid(Layer& layer) {
    layer.HasGrid = true;
    layer.Columns = layer.Rows = 0;
    layer.Wide.clear();
    sizes.clear();
    for (const Span& span : layer.Spans)
        if (IsFinite(span.Extent)) sizes.push_back(LargerSide(span.Extent));
    if (!sizes.empty()) std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    float cell = sizes.empty() ? SmallestCell : std::max(sizes[sizes.size() / 2] * CellPerSpan, SmallestCell);

    Bounds covered{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    int fitting = 0;
    for (int position = 0; position < static_cast<int>(layer.Spans.size()); ++position) {
        const Bounds& extent = layer.Spans[position].Extent;
        if (!IsFinite(extent) || LargerSide(extent) > cell * WideSpanCells) {
            layer.Wide.push_back(position);
            continue;
        }
        ++fitting;
        covered.Min = {std::min(covered.Min.X, extent.Min.X), std::min(covered.Min.Y, extent.Min.Y)};
        covered.Max = {std::max(covered.Max.X, extent.Max.X), std::max(covered.Max.Y, extent.Max.Y)};
    }
    if (fitting == 0) return;

    const double mostCells = MostCellsPerSpan * fitting + MostVisitedCells;
    const auto cellsAlong = [&](float length) { return std::floor(double(length) / cell) + 1; };
    while (cellsAlong(covered.Width()) * cellsAlong(covered.Height()) > mostCells)
        cell *= 2;
    layer.Origin = covered.Min;
    layer.CellsPerUnit = 1 / cell;
    layer.Columns = static_cast<int>(cellsAlong(covered.Width()));
    layer.Rows = static_cast<int>(cellsAlong(covered.Height()));

    counts.clear();
    Resize(counts, static_cast<size_t>(layer.Columns) * layer.Rows + 1);
    const auto forEachCell = [&](auto visit) {
        size_t wide = 0;
        for (int position = 0; position < static_cast<int>(layer.Spans.size()); ++position) {
            if (wide < layer.Wide.size() && layer.Wide[wide] == position) {
                ++wide;
                continue;
            }
            const CellRange cells = CellsOf(layer, layer.Spans[position].Extent);
            for (int row = cells.Bottom; row <= cells.Top; ++row)
                for (int column = cells.Left; column <= cells.Right; ++column)
                    visit(row * layer.Columns + column, position);
        }
    };
    forEachCell([&](int cellIndex, int) { ++counts[cellIndex + 1]; });
    for (size_t i = 1; i < counts.size(); ++i)
        counts[i] += counts[i - 1];
    Resize(layer.CellStarts, counts.size());
    std::ranges::copy(counts, layer.CellStarts.begin());
    Resize(layer.CellEntries, counts.back());
    forEachCell([&](int cellIndex, int position) { layer.CellEntries[counts[cellIndex]++] = position; });
}

void TriggerFinder::SweepWithin(Layer& layer, ContactBook& contacts) {
    for (int position = 0; position < static_cast<int>(layer.Spans.size()); ++position)
        Visit(layer.Spans[position], layer, position + 1, contacts);
}

// Walks both lists from left to right. Each span looks at those of the other list that begin inside it.
void TriggerFinder::SweepBetween(Layer& first, Layer& second, ContactBook& contacts) {
    const int firstCount = static_cast<int>(first.Spans.size()), secondCount = static_cast<int>(second.Spans.size());
    int a = 0, b = 0;
    while (a < firstCount && b < secondCount) {
        if (first.Spans[a].Extent.Min.X <= second.Spans[b].Extent.Min.X)
            Visit(first.Spans[a++], second, b, contacts);
        else
            Visit(second.Spans[b++], first, a, contacts);
    }
}

// Finds in the grid what a scan along the sorted list from `from` would find, and reports it in the same order.
void TriggerFinder::Visit(const Span& span, Layer& other, int from, ContactBook& contacts) {
    const Span* const spans = other.Spans.data();
    const int count = static_cast<int>(other.Spans.size());
    if (from >= count) return;
    if (!other.IsPlanned) Plan(other);
    if (!other.HasGrid || other.Columns == 0 || !IsFinite(span.Extent))
        return Scan(span, spans + from, spans + count, contacts);
    const CellRange cells = CellsOf(other, span.Extent);
    if ((cells.Right - cells.Left + 1) * (cells.Top - cells.Bottom + 1) > MostVisitedCells)
        return Scan(span, spans + from, spans + count, contacts);

    const Bounds& extent = span.Extent;
    const auto beginsInside = [&](int position) {
        const Bounds& next = spans[position].Extent;
        return position >= from && next.Min.X <= extent.Max.X &&
               !(next.Min.Y > extent.Max.Y || next.Max.Y < extent.Min.Y);
    };
    found.clear();
    for (int row = cells.Bottom; row <= cells.Top; ++row) {
        for (int column = cells.Left; column <= cells.Right; ++column) {
            const int cellIndex = row * other.Columns + column;
            for (int entry = other.CellStarts[cellIndex]; entry < other.CellStarts[cellIndex + 1]; ++entry) {
                const int position = other.CellEntries[entry];
                if (!beginsInside(position)) continue;
                // Two spans that share several cells meet in the one that holds the low corner of their overlap.
                const Bounds& next = spans[position].Extent;
                if (CellOf(std::max(next.Min.X, extent.Min.X), other.Origin.X, other.CellsPerUnit, other.Columns) !=
                        column ||
                    CellOf(std::max(next.Min.Y, extent.Min.Y), other.Origin.Y, other.CellsPerUnit, other.Rows) != row)
                    continue;
                found.push_back(position);
            }
        }
    }
    for (int position : other.Wide)
        if (beginsInside(position)) found.push_back(position);
    std::sort(found.begin(), found.end());
    for (int position : found)
        Report(span, spans[position], contacts);
}

void TriggerFinder::Scan(const Span& span, const Span* from, const Span* end, ContactBook& contacts) const {
    for (const Span* other = from; other != end && other->Extent.Min.X <= span.Extent.Max.X; ++other) {
        if (other->Extent.Min.Y > span.Extent.Max.Y || other->Extent.Max.Y < span.Extent.Min.Y) continue;
        Report(span, *other, contacts);
    }
}

void TriggerFinder::Report(const Span& span, const Span& other, ContactBook& contacts) const {
    const Candidate &first = candidates[span.Index], &second = candidates[other.Index];
    if (Touch(first, second)) contacts.Add(*first.Source, first.Serial, *second.Source, second.Serial);
}

// Reads the colliders themselves only when the candidates cannot tell.
bool TriggerFinder::Touch(const Candidate& first, const Candidate& second) {
    if (!first.IsTrigger && !second.IsTrigger) return false;
    if (first.Body && first.Body == second.Body) return false;
    // Ignoring is mutual: a pair can be ignored only where both colliders list another.
    if (first.MayIgnore && second.MayIgnore && first.Source->Ignores(*second.Source)) return false;
    if (first.IsTerrain) return !second.IsTerrain && first.Source->Overlaps(second.Area);
    return second.IsTerrain ? second.Source->Overlaps(first.Area) : first.Area.Overlaps(second.Area);
}

int TriggerFinder::CellOf(float coordinate, float origin, float cellsPerUnit, int count) {
    return static_cast<int>(std::clamp((coordinate - origin) * cellsPerUnit, 0.f, static_cast<float>(count - 1)));
}

TriggerFinder::CellRange TriggerFinder::CellsOf(const Layer& layer, const Bounds& extent) {
    return {CellOf(extent.Min.X, layer.Origin.X, layer.CellsPerUnit, layer.Columns),
            CellOf(extent.Min.Y, layer.Origin.Y, layer.CellsPerUnit, layer.Rows),
            CellOf(extent.Max.X, layer.Origin.X, layer.CellsPerUnit, layer.Columns),
            CellOf(extent.Max.Y, layer.Origin.Y, layer.CellsPerUnit, layer.Rows)};
}
