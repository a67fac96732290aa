/*
 * Keeps a number within a range and mirrors it as a fraction in the filling and the handle's
 * anchors. Pointer input and range changes go through SetValue, which compares the value before
 * and after the silent setter and raises the event only if they differ.
 */
#include "engine/widgets/controls/Slider.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"

COMPONENT(Slider, Selectable, OnValueChanged, OPTIONAL(Filling), OPTIONAL(Handle), WholeNumbers, Vertical, value, min,
          max)

void Slider::SetValue(float number) {
    const float before = value;
    SetValueSilently(number);
    if (value != before) OnValueChanged(value);
}

void Slider::SetValueSilently(float number) {
    // Rounding comes before clamping, so a limit of 2.5 holds even for whole numbers. A maximum
    // below the minimum counts as the minimum.
    value = Clamp(WholeNumbers ? Round(number) : number, min, Max(min, max));
    const float fraction = InverseLerp(min, max, value);
    if (Filling) {
        Filling->FillMethod = Vertical ? FillMethod::Vertical : FillMethod::Horizontal;
        Filling->SetFillAmount(fraction);
    }
    const Vec2 anchor = Vertical ? Vec2(0.5f, fraction) : Vec2(fraction, 0.5f);
    if (Handle) Handle->Rect().SetAnchors(anchor, anchor);
}

void Slider::SetRange(float low, float high) {
    min = low;
    max = high;
    // Fits the old value into the new range: 8 becomes 5 in 0 to 5, with an event.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

// The handle's parent is the track.
void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SceneObject& track = Handle ? *Handle->ParentPointer() : Object();
    const Bounds bounds = track.Rect().LocalBounds();
    float Vec2::* axis = Vertical ? &Vec2::Y : &Vec2::X;
    SetValue(Lerp(min, max, InverseLerp(bounds.Min.*axis, bounds.Max.*axis, event.LocalPosition(track).*axis)));
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    SetValueSilently(value);
}
