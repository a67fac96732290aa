/*
 * Turns a press or drag along the bar into a value from 0 to 1, and places the handle through its
 * anchors. Setting the value stores it and raises the event without moving the handle; that waits
 * for the next Show, which a scroll view calls on its bar in its late update.
 */
#include "engine/widgets/controls/ScrollBar.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"

COMPONENT(ScrollBar, Selectable, OnValueChanged, Handle, Vertical, AutoHide)

namespace {

constexpr float SmallestHandle = 0.1f;

} // namespace

// A bar that was hidden may be behind its view, so the event is raised even for the value that it already shows.
void ScrollBar::SetValue(float position) {
    value = Clamp01(position);
    OnValueChanged(value);
}

void ScrollBar::Show(float position, float visiblePart) {
    value = Clamp01(position);
    handleSize = Clamp(visiblePart, SmallestHandle, 1);
    Handle->SetActive(!AutoHide || handleSize < 1);
    // The handle travels over what its own size leaves free: value 0.5 and size 0.2 give 0.4 to
    // 0.6.
    const float start = value * (1 - handleSize), end = start + handleSize;
    const Vec2 min = Vertical ? Vec2(0, start) : Vec2(start, 0), max = Vertical ? Vec2(1, end) : Vec2(end, 1);
    RectTransform& handle = Handle->Rect();
    if (handle.AnchorMin() != min || handle.AnchorMax() != max) handle.SetAnchors(min, max);
}

float ScrollBar::FractionAt(const PointerEvent& event) const {
    const Bounds bounds = Rect().LocalBounds();
    float Vec2::* axis = Vertical ? &Vec2::Y : &Vec2::X;
    return InverseLerp(bounds.Min.*axis, bounds.Max.*axis, event.LocalPosition(Object()).*axis);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip = FractionAt(event) - value * (1 - handleSize);
    // A press outside the handle takes it by its middle, so it jumps there.
    if (grip < 0 || grip > handleSize) grip = handleSize / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (IsInteractable() && handleSize < 1) SetValue((FractionAt(event) - grip) / (1 - handleSize));
}
