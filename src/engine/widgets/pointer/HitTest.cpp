/*
 * Finds the object at a screen point and tells whether objects can be seen or tapped. The search
 * takes canvases from front to back and, within one, children before their parent and later
 * siblings before earlier ones, so the first hit is the frontmost. A canvas with a sorting layer
 * of its own is skipped in its parent's walk and left to its own turn in the canvas list.
 * Reachability asks this same search what lies at an object's centre, whereas visibility ignores
 * whatever covers the object.
 */
#include "engine/widgets/pointer/HitTest.h"

#include "base/text/Strings.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ClipRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/pointer/PointerHandler.h"

#include <ranges>

namespace {

template <class T>
T* Shown(const SceneObject& object) {
    T* component = object.ComponentPointer<T>();
    return component && component->IsShown() ? component : nullptr;
}

// Axes that are parallel or zero span no area, and the transform then has no inverse for finding a
// local point.
bool IsFlattened(const SceneObject& object) {
    const Affine& world = object.WorldTransform();
    return Cross(world.AxisX, world.AxisY) == 0;
}

bool Covers(SceneObject& object, Vec2 worldPoint) {
    return object.HasRect() && !IsFlattened(object) &&
           object.Rect().LocalBounds().Contains(object.ToLocal(worldPoint).XY());
}

// A handler without a graphic takes the pointer in its whole rectangle.
bool StopsPointer(const SceneObject& object) {
    // A graphic decides alone: if it is hidden or does not block, handlers on the same object do
    // not count.
    if (const auto* graphic = object.ComponentPointer<Graphic>()) return graphic->IsShown() && graphic->BlocksPointer;
    for (Component* component : object.Components())
        if (component->IsShown() && (dynamic_cast<PointerHandler*>(component) || dynamic_cast<DragHandler*>(component)))
            return true;
    return false;
}

bool LetsPointerThrough(const SceneObject& object) {
    const auto* group = Shown<CanvasGroup>(object);
    return group && !group->BlocksPointer;
}

bool IsInsideTransparentGroup(const SceneObject* object) {
    return object && (LetsPointerThrough(*object) || IsInsideTransparentGroup(object->ParentPointer()));
}

bool SortsAlone(const SceneObject& object) {
    const auto* canvas = object.ComponentPointer<Canvas>();
    return canvas && canvas->Layer != SortingLayer::Auto;
}

SceneObject* FrontmostAt(SceneObject& object, Vec2 worldPoint) {
    if (LetsPointerThrough(object)) return nullptr;
    const bool covers = Covers(object, worldPoint);
    // A shown clip rect cuts off its children, so a point outside it ends the search here. Without
    // one, children may stick out of their parent and still be hit.
    if (!covers && Shown<ClipRect>(object)) return nullptr;
    for (SceneObject* child : std::views::reverse(object.ChildPointers())) {
        if (!child->IsActive() || SortsAlone(*child)) continue;
        if (SceneObject* hit = FrontmostAt(*child, worldPoint)) return hit;
    }
    return covers && StopsPointer(object) ? &object : nullptr;
}

Bounds WorldBoundsOf(SceneObject& object) {
    return object.HasRect() ? object.Rect().WorldBounds() : Bounds::Around(object.Position().XY(), {});
}

SceneObject* ControlAround(SceneObject* object) {
    while (object && !object->ComponentPointer<PointerHandler>())
        object = object->ParentPointer();
    return object;
}

void CollectTexts(SceneObject& object, std::vector<Ref<Text>>& texts) {
    Text* text = Shown<Text>(object);
    if (text && text->Color.A * text->FadeAlpha() > 0 && !IsBlank(text->PlainText()) && HitTest::IsVisible(object))
        texts.emplace_back(text);
    for (SceneObject* child : object.ChildPointers())
        if (child->IsActive() && !SortsAlone(*child)) CollectTexts(*child, texts);
}

} // namespace

Ref<SceneObject> HitTest::ObjectAt(Vec2 screenPoint) {
    const Vec2 worldPoint = Camera::MainView().ScreenToWorld(screenPoint);
    for (Canvas* canvas : Canvas::FrontToBack()) {
        // The walk starts at the canvas, so a group above it that lets the pointer through has to
        // be looked for here.
        if (IsInsideTransparentGroup(&canvas->Object())) continue;
        if (SceneObject* hit = FrontmostAt(canvas->Object(), worldPoint)) return hit;
    }
    return {};
}

Vec2 HitTest::ScreenCenter(SceneObject& object) {
    return Camera::MainView().WorldToScreen(WorldBoundsOf(object).Center());
}

bool HitTest::IsReachable(SceneObject& object) {
    const Vec2 center = ScreenCenter(object);
    if (!object.IsActive() || !Bounds{{}, Camera::MainView().PixelSize}.Contains(center)) return false;
    const Ref<SceneObject> hit = ObjectAt(center);
    if (!hit) return false;
    const SceneObject* control = ControlAround(&object);
    // A hit on a button counts for the label inside it too, since both lead up to the same
    // control.
    return hit->IsWithin(object) || (control && control == ControlAround(hit.Get()));
}

bool HitTest::IsVisible(SceneObject& object) {
    if (!object.IsActive() || IsFlattened(object) || CanvasGroup::AlphaOf(&object) <= 0) return false;
    const Bounds bounds = WorldBoundsOf(object);
    // The climb ends at a canvas that sorts alone, so clip rects further up have no say.
    for (SceneObject* above = &object; above && !SortsAlone(*above); above = above->ParentPointer())
        if (Shown<ClipRect>(*above) && !bounds.Overlaps(WorldBoundsOf(*above))) return false;
    return bounds.Overlaps(Camera::MainView().WorldBounds());
}

std::vector<Ref<Text>> HitTest::VisibleTexts() {
    std::vector<Ref<Text>> texts;
    const std::vector<Canvas*> canvases = Canvas::FrontToBack();
    for (Canvas* canvas : std::views::reverse(canvases))
        CollectTexts(canvas->Object(), texts);
    return texts;
}
