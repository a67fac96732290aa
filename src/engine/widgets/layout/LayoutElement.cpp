/*
 * Works out how large objects should be and gathers the changes that call for a new layout. A
 * change marks its element dirty and climbs through the parents while it can still alter their
 * size; the element where it stops joins a shared waiting list. UpdateAll works downwards from
 * there: an element outside a layout fits its own rectangle, an enabled group places its children,
 * and dirty children follow. Code may also resize a rectangle directly, so knownSize holds the
 * last size the layout accepted, and a difference from it counts as newly stated.
 */
#include "engine/widgets/layout/LayoutElement.h"

#include "base/StaticReset.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LayoutGroup.h"

#include <algorithm>

COMPONENT(LayoutElement, Component, preferred, knownSize, minWidth, minHeight, maxWidth, maxHeight, grow, floats,
          padding)

namespace {

// Resize hooks may change the layout again; whatever has not settled by then waits for the next frame.
constexpr int MostPasses = 6;

std::vector<Ref<LayoutElement>> waiting;
bool isUpdating = false;

LayoutGroup* GroupOn(const SceneObject* object) {
    LayoutGroup* group = object ? object->ComponentPointer<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

// The most that the object's graphic, or a child that lies over it, asks for along one axis.
float Largest(SceneObject& object, float padding, auto measureGraphic, auto measureChild) {
    if (object.ComponentPointer<ScrollView>()) return 0;
    auto* graphic = object.ComponentPointer<Measurable>();
    float largest = graphic ? measureGraphic(*graphic) : 0;
    for (SceneObject* child : object.ChildPointers()) {
        auto* element = child->IsActiveSelf() ? child->ComponentPointer<LayoutElement>() : nullptr;
        // Padding surrounds the children but not the graphic: a graphic of 40 and a child of 60
        // with padding of 10 give 70.
        if (element && !element->Floats()) largest = std::max(largest, measureChild(*element) + padding);
    }
    return largest;
}

float Within(float size, float least, float most) {
    return std::max(least, std::min(size, most));
}

} // namespace

STATIC_RESET(waiting.clear(), isUpdating = false)

void LayoutElement::UpdateAll() {
    if (std::exchange(isUpdating, true)) return;
    for (int pass = 0; pass < MostPasses && !waiting.empty(); ++pass) {
        // The list is taken out whole, because an update can append to it while this loop runs.
        for (const Ref<LayoutElement>& element : std::exchange(waiting, {})) {
            if (!element) continue;
            // Cleared before the update, so that a change made during it can queue the element
            // again.
            element->isQueued = false;
            // A failing element must not stop the others, nor leave isUpdating set, which would
            // make later calls return at once.
            try {
                element->Update();
            } catch (...) {
                Log::CaughtException(element->Describe());
            }
        }
    }
    isUpdating = false;
}

void LayoutElement::ContentChanged(SceneObject& object) {
    if (auto* element = object.ComponentPointer<LayoutElement>()) element->Invalidate();
}

// The rectangle is read first; otherwise a size that code gave it, not noticed until now, would
// replace the new width at the next comparison.
void LayoutElement::SetPreferredWidth(float width) {
    AdoptSizeFromCode();
    preferred.X = width;
    InvalidateWithParent();
}

void LayoutElement::SetPreferredHeight(float height) {
    AdoptSizeFromCode();
    preferred.Y = height;
    InvalidateWithParent();
}

void LayoutElement::SetGrow(float weight) {
    grow = weight;
    InvalidateWithParent();
}

void LayoutElement::SetFloats(bool value) {
    floats = value;
    InvalidateWithParent();
}

void LayoutElement::SetPadding(Insets value) {
    padding = value;
    Invalidate();
}

float LayoutElement::MeasureWidth() {
    if (preferred.X >= 0) return preferred.X;
    if (measuredWidth < 0) measuredWidth = Within(ContentWidth(), minWidth, maxWidth);
    return measuredWidth;
}

float LayoutElement::MeasureHeight(float width) {
    if (preferred.Y >= 0) return preferred.Y;
    // The height is kept for one width only, since content may need more height when it is
    // narrower.
    if (measuredHeight < 0 || measuredAtWidth != width)
        measuredHeight = Within(ContentHeight(width), minHeight, maxHeight);
    measuredAtWidth = width;
    return measuredHeight;
}

float LayoutElement::WidthWithin(float room) {
    if (preferred.X >= 0) return preferred.X;
    // In a room of 60, a content width of 80 is cut to 60, while an element sized by its parent
    // with a minWidth of 70 stays at 70.
    return preferred.X == FromContent ? std::min(MeasureWidth(), room) : Within(room, minWidth, maxWidth);
}

float LayoutElement::HeightWithin(float room, float width) {
    if (preferred.Y >= 0) return preferred.Y;
    return preferred.Y == FromContent ? std::min(MeasureHeight(width), room) : Within(room, minHeight, maxHeight);
}

float LayoutElement::ContentWidth() {
    // A group's answer already includes the padding.
    if (LayoutGroup* group = GroupOn(&Object())) return group->ContentWidth();
    return Largest(
        Object(), padding.Total().X, [](Measurable& graphic) { return graphic.ContentWidth(); },
        [](LayoutElement& child) { return child.MeasureWidth(); });
}

float LayoutElement::ContentHeight(float width) {
    if (LayoutGroup* group = GroupOn(&Object())) return group->ContentHeight(width);
    const float inner = width - padding.Total().X;
    return Largest(
        Object(), padding.Total().Y, [&](Measurable& graphic) { return graphic.ContentHeight(width); },
        [&](LayoutElement& child) { return child.MeasureHeight(child.WidthWithin(inner)); });
}

void LayoutElement::Place(Vec2 corner, Vec2 size) {
    constexpr Vec2 TopLeft(0, 1);
    const Vec2 pivot = Rect().Pivot();
    // Recorded before the rectangle changes, so that OnResize finds no difference and does not
    // take the layout's size for a stated one.
    knownSize = size;
    // The corner has y down but the rectangle y up: corner (10, 20), size (100, 40) and a centred
    // pivot give position (60, -40).
    Rect().Set(TopLeft, TopLeft, pivot, {corner.X + size.X * pivot.X, -corner.Y - size.Y * (1 - pivot.Y)}, size);
}

// Returns whether the stated size changed. With a knownSize of 100 by 100, a rectangle found at
// 160 by 100 sets preferred.X to 160 and leaves preferred.Y alone. Negative sizes become 0, as
// negative values stand for FromParent and FromContent.
bool LayoutElement::AdoptSizeFromCode() {
    const RectTransform& rect = Rect();
    const Vec2 before = preferred;
    for (float Vec2::* axis : {&Vec2::X, &Vec2::Y}) {
        const bool isStretched = rect.AnchorMin().*axis != rect.AnchorMax().*axis;
        if (!isStretched && rect.SizeDelta().*axis != knownSize.*axis)
            preferred.*axis = std::max(0.f, rect.SizeDelta().*axis);
    }
    AcceptRect();
    return preferred != before;
}

void LayoutElement::OnShow() {
    AdoptSizeFromCode();
    Invalidate();
}

// A resize by the layout itself only calls for arranging the children again. The measured sizes
// are kept, and the parent is not told, or it would place this element once more.
void LayoutElement::OnResize() {
    if (AdoptSizeFromCode()) return InvalidateWithParent();
    isDirty = true;
    Enqueue();
}

void LayoutElement::OnChildrenChanged() {
    Invalidate();
}

LayoutElement* LayoutElement::ParentElement() const {
    const SceneObject* parent = Object().ParentPointer();
    return parent ? parent->ComponentPointer<LayoutElement>() : nullptr;
}

bool LayoutElement::IsInLayout() const {
    return !floats && GroupOn(Object().ParentPointer());
}

void LayoutElement::Enqueue() {
    // One entry per element is enough. A hidden one is left out and catches up through OnShow.
    if (IsShown() && !std::exchange(isQueued, true)) waiting.emplace_back(this);
}

// Climbs for as long as the change can alter the room that an ancestor takes.
void LayoutElement::Invalidate() {
    isDirty = true;
    measuredWidth = measuredHeight = -1;
    // Such an element takes the same room in its parent whatever it contains, so the climb can end
    // here.
    const bool isSealed = floats || (preferred.X >= 0 && preferred.Y >= 0) || !Object().IsActiveSelf();
    if (LayoutElement* parent = isSealed ? nullptr : ParentElement())
        parent->Invalidate();
    else
        Enqueue();
}

// For changes to what the element itself claims. Invalidate alone would stop here once both sizes
// are stated, and the parent would keep its old arrangement.
void LayoutElement::InvalidateWithParent() {
    if (LayoutElement* parent = ParentElement()) parent->Invalidate();
    Invalidate();
}

void LayoutElement::Update() {
    if (!isDirty || !IsShown()) return;
    if (!IsInLayout()) FitToContent();
    // Cleared after fitting, whose resize can set the flag again through OnResize.
    isDirty = false;
    if (LayoutGroup* group = GroupOn(&Object())) group->Arrange();
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (auto* child = Object().Child(i).ComponentPointer<LayoutElement>()) child->Update();
}

// A scroll view's content is never smaller than the view, so that it can align what little it holds.
void LayoutElement::FitToContent() {
    RectTransform& rect = Rect();
    const SceneObject* parent = Object().ParentPointer();
    const auto* scroll = parent ? parent->ComponentPointer<ScrollView>() : nullptr;
    const Vec2 least = scroll && scroll->Content().Get() == &Object() ? scroll->Rect().Size() : Vec2();
    const auto fit = [&](float Vec2::* axis, auto measure) {
        if (preferred.*axis == FromParent || rect.AnchorMin().*axis != rect.AnchorMax().*axis) return;
        knownSize = rect.SizeDelta();
        // Content that measures 300 in a scroll view 480 high becomes 480 high, but a stated
        // height is kept.
        knownSize.*axis = preferred.*axis >= 0 ? preferred.*axis : std::max(measure(), least.*axis);
        if (knownSize != rect.SizeDelta()) rect.SetSizeDelta(knownSize);
    };
    fit(&Vec2::X, [&] { return MeasureWidth(); });
    // The height comes second because it is measured at the width just set.
    fit(&Vec2::Y, [&] { return MeasureHeight(rect.Width()); });
}
