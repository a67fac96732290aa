#include "engine/physics/TriggerFinder.h"

#include "engine/physics/ContactBook.h"
#include "engine/scene/Prefetch.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// A cell's side, in the larger sides of a layer's middle-sized span.
constexpr float CellPerSpan = 2;
constexpr float SmallestCell = 1e-3f;
// A span longer than this many cells, or not finite, is compared with every span that meets it instead.
constexpr float WideSpanCells = 4;
// The grid grows its cells rather than hold more than this many for each span, so that a few colliders far apart cost
// little.
constexpr double MostCellsPerSpan = 4;
constexpr int FewestExtraCells = 64;
// Two layers of fewer spans each are sorted and swept, which costs less than a grid while the spans are few.
constexpr size_t GridFromSpans = 256;
// The size of the cells comes from about this many spans.
constexpr size_t SizeSamples = 128;
// How far ahead of itself listing the colliders asks for a collider, and for its object, which its entry names.
constexpr int CollidersAhead = int{PrefetchDistance}, ObjectsAhead = CollidersAhead / 2;

bool IsFinite(const Bounds& extent) {
    return std::isfinite(extent.Min.X) && std::isfinite(extent.Min.Y) && std::isfinite(extent.Max.X) &&
           std::isfinite(extent.Max.Y);
}

float LargerSide(const Bounds& extent) {
    return std::max(extent.Width(), extent.Height());
}

// Leaves room to grow, so that a crowd that changes a little from step to step soon stops allocating.
template <class T>
void Resize(std::vector<T>& list, size_t size) {
    if (size > list.capacity()) list.reserve(size + size / 2);
    list.resize(size);
}

} // namespace

inline int TriggerFinder::CellOf(float coordinate, float origin, float cellsPerUnit, int count) {
    return static_cast<int>(std::clamp((coordinate - origin) * cellsPerUnit, 0.f, static_cast<float>(count - 1)));
}

inline TriggerFinder::CellRange TriggerFinder::CellsOf(const Layer& layer, const Bounds& extent) {
    return {CellOf(extent.Min.X, layer.Origin.X, layer.CellsPerUnit, layer.Columns),
            CellOf(extent.Min.Y, layer.Origin.Y, layer.CellsPerUnit, layer.Rows),
            CellOf(extent.Max.X, layer.Origin.X, layer.CellsPerUnit, layer.Columns),
            CellOf(extent.Max.Y, layer.Origin.Y, layer.CellsPerUnit, layer.Rows)};
}

void TriggerFinder::ListAhead(const CircleCollider& circle, const SceneObject& object) {
    const int place = circle.index;
    if (static_cast<size_t>(place) >= layersAhead.size()) {
        Resize(areas, place + 1);
        Resize(layersAhead, place + 1);
    }
    Keep(place, circle.ShapeAt(object.WorldTransform()));
    layersAhead[place] = static_cast<uint8_t>(1 + (object.Layer & (LayerCount - 1)));
}

// Asks for the memory of the collider CollidersAhead places ahead and of its object ObjectsAhead ahead, as mirroring
// the colliders does, where it is not listed already: of a circle only the line with its own fields, since its object
// comes from its entry and its shape needs no virtual call.
void TriggerFinder::List(const std::vector<Collider*>& colliders) {
    listed = colliders;
    Resize(areas, colliders.size());
    Resize(layersAhead, colliders.size());
    uint8_t* const ahead = layersAhead.data();
    const int count = static_cast<int>(colliders.size());
    for (int place = 0; place < count; ++place) {
        if (const int next = place + CollidersAhead; next < count && !ahead[next]) {
            if (shown[next].IsCircle)
                Prefetch(colliders[next]->Radius, sizeof(Collider::Radius) + sizeof(Collider::Offset));
            else
                Prefetch(*colliders[next]);
        }
        if (const int next = place + ObjectsAhead; next < count && !ahead[next])
            shown[next].Object->PrefetchPlacement();
        Collider& collider = *colliders[place];
        shown.BodyOf(collider, place);
        if (const int layer = std::exchange(ahead[place], 0)) {
            File(place, layer - 1, ShapeOf(place).Extent());
        } else {
            Add(collider, place);
        }
    }
}

// Works out a circle's shape as CircleCollider::WorldShape() does, with its object and layer taken from its entry.
void TriggerFinder::Add(Collider& collider, int place) {
    const ShownColliders::Entry& entry = shown[place];
    const Shape area = entry.IsCircle
                           ? static_cast<const CircleCollider&>(collider).ShapeAt(entry.Object->WorldTransform())
                           : collider.WorldShape();
    Keep(place, area);
    File(place, entry.Object->Layer, area.Extent());
}

void TriggerFinder::Keep(int place, const Shape& area) {
    if (area.IsCircle) {
        areas[place] = {area.Center, area.Radius, -1};
    } else {
        areas[place] = {.Figure = static_cast<int>(figures.size())};
        figures.push_back(area);
    }
}

void TriggerFinder::File(int place, int layerIndex, const Bounds& extent) {
    if (!std::isfinite(extent.Min.X)) return;
    Layer& layer = layers[layerIndex & (LayerCount - 1)];
    layer.Spans.push_back({extent, place});
    layer.Triggers += shown[place].IsTrigger;
}

// Two layers without a trigger between them make no pair, and are neither sorted nor filed for each other: the contact
// book orders what it is told, so the order in which a layer's spans lie decides nothing.
void TriggerFinder::Report(const LayerMatrix& matrix, ContactBook& contacts) {
    for (int first = 0; first < LayerCount; ++first) {
        Layer& layer = layers[first];
        if (layer.Spans.empty()) continue;
        const LayerMask touched = matrix.Touched(first);
        if ((touched & MaskOf(first)) && layer.Triggers > 0) {
            if (!IsCrowded(layer)) {
                SweepWithin(SortedOf(layer), contacts);
            } else {
                GridOf(layer);
                for (const Span& span : layer.Spans)
                    Query(span, layer, true, contacts);
            }
        }
        for (int second = first + 1; second < LayerCount; ++second) {
            Layer& other = layers[second];
            if (!(touched & MaskOf(second)) || other.Spans.empty()) continue;
            if (layer.Triggers + other.Triggers == 0) continue;
            if (!IsCrowded(layer) && !IsCrowded(other)) {
                SweepBetween(SortedOf(layer), SortedOf(other), contacts);
                continue;
            }
            // The larger layer asks the grid of the smaller one, which is quicker to build than to ask.
            const bool isFirstGridded = layer.Spans.size() <= other.Spans.size();
            Layer &grid = isFirstGridded ? layer : other, &asking = isFirstGridded ? other : layer;
            GridOf(grid);
            for (const Span& span : asking.Spans)
                Query(span, grid, false, contacts);
        }
    }
    for (Layer& layer : layers) {
        layer.Spans.clear();
        layer.Triggers = 0;
        layer.IsSorted = layer.HasGrid = false;
    }
    figures.clear();
    listed = {};
}

bool TriggerFinder::IsCrowded(const Layer& layer) {
    return layer.Spans.size() >= GridFromSpans;
}

const TriggerFinder::Layer& TriggerFinder::SortedOf(Layer& layer) {
    if (!std::exchange(layer.IsSorted, true))
        std::sort(layer.Spans.data(), layer.Spans.data() + layer.Spans.size(),
                  [](const Span& a, const Span& b) { return a.Extent.Min.X < b.Extent.Min.X; });
    return layer;
}

void TriggerFinder::GridOf(Layer& layer) {
    if (!layer.HasGrid) BuildGrid(layer);
}

// Sizes the cells, and then files the spans that fit them, so that the cells lie side by side in one list.
void TriggerFinder::BuildGrid(Layer& layer) {
    layer.HasGrid = true;
    layer.Columns = layer.Rows = 0;
    layer.Wide.clear();
    const float cell = MiddleCellSize(layer);
    const Fitting fitting = SetAsideWide(layer, cell);
    if (fitting.Count == 0) return;
    LayOutCells(layer, fitting, cell);
    CountPerCell(layer);
    FileInCells(layer);
}

// Any size of cell finds the same pairs, so a sample of the spans is enough to size them.
float TriggerFinder::MiddleCellSize(const Layer& layer) {
    sizes.clear();
    const Span *const spans = layer.Spans.data(), *const end = spans + layer.Spans.size();
    const size_t stride = std::max<size_t>(1, layer.Spans.size() / SizeSamples);
    for (const Span* span = spans; span < end; span += stride)
        if (IsFinite(span->Extent)) sizes.push_back(LargerSide(span->Extent));
    if (sizes.empty()) return SmallestCell;
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return std::max(sizes[sizes.size() / 2] * CellPerSpan, SmallestCell);
}

// Marks each span as fitting the cells or wide, in its range of cells, and keeps the wide ones aside.
TriggerFinder::Fitting TriggerFinder::SetAsideWide(Layer& layer, float cell) {
    Resize(ranges, layer.Spans.size());
    Fitting fitting{.Covered = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}}};
    Bounds& covered = fitting.Covered;
    for (size_t i = 0; i < layer.Spans.size(); ++i) {
        const Span& span = layer.Spans[i];
        const Bounds& extent = span.Extent;
        const bool fits = IsFinite(extent) && LargerSide(extent) <= cell * WideSpanCells;
        ranges[i].Left = fits ? 0 : -1;
        if (!fits) {
            layer.Wide.push_back(span);
            continue;
        }
        ++fitting.Count;
        covered.Min = {std::min(covered.Min.X, extent.Min.X), std::min(covered.Min.Y, extent.Min.Y)};
        covered.Max = {std::max(covered.Max.X, extent.Max.X), std::max(covered.Max.Y, extent.Max.Y)};
    }
    return fitting;
}

// Grows the cells until there are not too many of them for the spans that fit.
void TriggerFinder::LayOutCells(Layer& layer, const Fitting& fitting, float cell) {
    const Bounds& covered = fitting.Covered;
    const double mostCells = MostCellsPerSpan * fitting.Count + FewestExtraCells;
    const auto cellsAlong = [&](float length) { return std::floor(double(length) / cell) + 1; };
    while (cellsAlong(covered.Width()) * cellsAlong(covered.Height()) > mostCells)
        cell *= 2;
    layer.Origin = covered.Min;
    layer.CellsPerUnit = 1 / cell;
    layer.Columns = static_cast<int>(cellsAlong(covered.Width()));
    layer.Rows = static_cast<int>(cellsAlong(covered.Height()));
}

// Finds each fitting span's cells, and where each cell's entries begin in the list.
void TriggerFinder::CountPerCell(Layer& layer) {
    counts.clear();
    Resize(counts, static_cast<size_t>(layer.Columns) * layer.Rows + 1);
    int* const count = counts.data() + 1;
    for (size_t i = 0; i < layer.Spans.size(); ++i) {
        CellRange& cells = ranges[i];
        if (cells.Left < 0) continue;
        cells = CellsOf(layer, layer.Spans[i].Extent);
        for (int row = cells.Bottom; row <= cells.Top; ++row)
            for (int column = cells.Left; column <= cells.Right; ++column)
                ++count[row * layer.Columns + column];
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    Resize(layer.CellStarts, counts.size());
    std::ranges::copy(counts, layer.CellStarts.begin());
}

void TriggerFinder::FileInCells(Layer& layer) {
    Resize(layer.CellEntries, counts.back());
    int* const next = counts.data();
    Entry* const entries = layer.CellEntries.data();
    for (size_t i = 0; i < layer.Spans.size(); ++i) {
        const CellRange& cells = ranges[i];
        for (int row = cells.Bottom; cells.Left >= 0 && row <= cells.Top; ++row)
            for (int column = cells.Left; column <= cells.Right; ++column)
                entries[next[row * layer.Columns + column]++] = {layer.Spans[i], cells.Left, cells.Bottom};
    }
}

void TriggerFinder::SweepWithin(const Layer& layer, ContactBook& contacts) {
    const Span *const spans = layer.Spans.data(), *const end = spans + layer.Spans.size();
    for (const Span* span = spans; span != end; ++span)
        Scan(*span, span + 1, end, contacts);
}

// Walks both sorted lists from left to right. Each span looks at those of the other list that begin inside it.
void TriggerFinder::SweepBetween(const Layer& first, const Layer& second, ContactBook& contacts) {
    const Span *a = first.Spans.data(), *const aEnd = a + first.Spans.size();
    const Span *b = second.Spans.data(), *const bEnd = b + second.Spans.size();
    while (a != aEnd && b != bEnd) {
        if (a->Extent.Min.X <= b->Extent.Min.X) {
            Scan(*a, b, bEnd, contacts);
            ++a;
        } else {
            Scan(*b, a, aEnd, contacts);
            ++b;
        }
    }
}

void TriggerFinder::Query(const Span& span, const Layer& grid, bool isWithin, ContactBook& contacts) const {
    const Bounds& extent = span.Extent;
    const auto isLater = [&](const Span& other) { return !isWithin || other.Index > span.Index; };
    const bool isGridded = grid.Columns > 0 && IsFinite(extent);
    const CellRange cells = isGridded ? CellsOf(grid, extent) : CellRange{};
    // A span that covers much of the grid, or has no finite bounds, is compared with each of the layer's spans.
    if (!isGridded || cells.Count() > static_cast<int>(grid.Spans.size())) {
        for (const Span& other : grid.Spans)
            if (isLater(other) && extent.Overlaps(other.Extent)) Report(span, other, contacts);
        return;
    }
    const int* const starts = grid.CellStarts.data();
    const Entry* const entries = grid.CellEntries.data();
    for (int row = cells.Bottom; row <= cells.Top; ++row) {
        for (int column = cells.Left; column <= cells.Right; ++column) {
            const int cellIndex = row * grid.Columns + column;
            const Entry *entry = entries + starts[cellIndex], *const end = entries + starts[cellIndex + 1];
            for (; entry != end; ++entry) {
                // Two spans that share several cells meet in the first that both cover, which holds the low corner
                // of their overlap.
                if ((column != cells.Left && column != entry->Left) || (row != cells.Bottom && row != entry->Bottom))
                    continue;
                const Span& other = entry->Item;
                if (isLater(other) && extent.Overlaps(other.Extent)) Report(span, other, contacts);
            }
        }
    }
    for (const Span& other : grid.Wide)
        if (isLater(other) && extent.Overlaps(other.Extent)) Report(span, other, contacts);
}

void TriggerFinder::Scan(const Span& span, const Span* from, const Span* end, ContactBook& contacts) const {
    for (const Span* other = from; other != end && other->Extent.Min.X <= span.Extent.Max.X; ++other) {
        if (other->Extent.Min.Y > span.Extent.Max.Y || other->Extent.Max.Y < span.Extent.Min.Y) continue;
        Report(span, *other, contacts);
    }
}

void TriggerFinder::Report(const Span& span, const Span& other, ContactBook& contacts) const {
    if (Touch(span.Index, other.Index))
        contacts.Add(ContactBook::Party::At(*listed[span.Index], span.Index, shown[span.Index]),
                     ContactBook::Party::At(*listed[other.Index], other.Index, shown[other.Index]));
}

Shape TriggerFinder::ShapeOf(int place) const {
    const Area& area = areas.data()[place];
    return area.Figure < 0 ? Shape::Circle(area.Center, area.Radius) : figures[area.Figure];
}

// Reads the colliders themselves only when their entries cannot tell.
bool TriggerFinder::Touch(int firstPlace, int secondPlace) const {
    const ShownColliders::Entry &first = shown[firstPlace], &second = shown[secondPlace];
    if (!first.IsTrigger && !second.IsTrigger) return false;
    const RigidBody* const body = shown.BodyAt(firstPlace);
    if (body && body == shown.BodyAt(secondPlace)) return false;
    // Ignoring is mutual: a pair can be ignored only where both colliders list another.
    if (first.MayIgnore && second.MayIgnore && listed[firstPlace]->Ignores(*listed[secondPlace])) return false;
    if (first.IsTerrain) return !second.IsTerrain && listed[firstPlace]->Overlaps(ShapeOf(secondPlace));
    if (second.IsTerrain) return listed[secondPlace]->Overlaps(ShapeOf(firstPlace));
    const Area &firstArea = areas.data()[firstPlace], &secondArea = areas.data()[secondPlace];
    if (firstArea.Figure < 0 && secondArea.Figure < 0)
        return Shape::CirclesOverlap(firstArea.Center, firstArea.Radius, secondArea.Center, secondArea.Radius);
    return ShapeOf(firstPlace).Overlaps(ShapeOf(secondPlace));
}
