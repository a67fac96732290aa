/*
 * Moves a content object inside the view by drag, wheel, bar or code, and measures it in the
 * view's local space. Drags place the content at once and leave a velocity behind; the wheel only
 * adds to a pending travel. The late update lays out first, then spends velocity and travel and
 * pulls back any overshoot while no drag is on, and last updates the bar and raises the event.
 * Limits for all these moves come from one overshoot calculation, which ignores an axis that is
 * switched off.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <cmath>

COMPONENT(ScrollView, Component, OnValueChanged, OPTIONAL(scrolled), OPTIONAL(Bar), Horizontal, Vertical, Inertia,
          Elastic, UsesWheel)

namespace {

constexpr float Vec2::* Axes[] = {&Vec2::X, &Vec2::Y};
constexpr float WheelStep = 96;
// Rates of decay, per second.
constexpr float Friction = 2.5f, EdgeFriction = 30, SpringRate = 14, WheelRate = 22, VelocityTracking = 20;
constexpr float SlowestGlide = 8, Settled = 0.25f;

// The share of a remaining distance to cover in this time. Being exponential, it leaves the same
// remainder after two short frames as after one of their combined length.
float Decayed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// The part of a distance that is covered in this frame; the last little bit is covered at once.
float Approach(float distance, float fraction) {
    return Abs(distance) < Settled ? distance : distance * fraction;
}

// A pull beyond the end moves the content less and less.
float Resisted(float pull, float viewSize) {
    // With a view of 400, a pull of 100 moves 100 / 2.5 = 40, and no pull reaches half the view,
    // 200.
    return viewSize > 0 ? pull / (2 + Abs(pull) * 2 / viewSize) : 0;
}

} // namespace

Bounds ScrollView::BoundsOf(SceneObject& object) const {
    Affine toView;
    // Each parent's transform goes on the left, and the walk stops below the view itself, so the
    // result is in the view's own coordinates.
    for (SceneObject* step = &object; step && step != &Object(); step = step->ParentPointer())
        toView = Affine::From(step->LocalPosition().XY(), 0, step->LocalScale().XY()) * toView;
    const Bounds own = object.Rect().LocalBounds();
    return {toView.Point(own.Min), toView.Point(own.Max)};
}

Vec2 ScrollView::Slack() const {
    const Vec2 excess = BoundsOf(*scrolled).Size() - Rect().Size();
    return {excess.X > Settled ? excess.X : 0, excess.Y > Settled ? excess.Y : 0};
}

// How far beyond its ends the content would be after a move. scrolled smaller than the view rests by its pivot.
Vec2 ScrollView::Overshoot(Vec2 move) const {
    const Bounds view = Rect().LocalBounds(), content = BoundsOf(*scrolled);
    Vec2 overshoot;
    for (const auto axis : Axes) {
        // Negative when the content is larger. A view of 400 and content of 1000 give -600, so
        // start may lie from -600 to 0; at 50 the overshoot is 50, at -650 it is -50.
        const float spare = view.Size().*axis - content.Size().*axis;
        const float start = content.Min.*axis + move.*axis - view.Min.*axis;
        overshoot.*axis = start - (spare >= 0 ? spare * scrolled->Rect().Pivot().*axis : Clamp(start, spare, 0));
    }
    return AlongAxes(overshoot);
}

void ScrollView::MoveBy(Vec2 move) {
    if (move != Vec2()) scrolled->Rect().SetAnchoredPosition(scrolled->Rect().AnchoredPosition() + move);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 slack = Slack(), hidden = Rect().LocalBounds().Min - BoundsOf(*scrolled).Min;
    // An axis with nothing to scroll reports the left or the top.
    return {slack.X > 0 ? hidden.X / slack.X : 0, slack.Y > 0 ? hidden.Y / slack.Y : 1};
}

void ScrollView::MoveToNormalized(Vec2 position, Vec2 axes) {
    LayoutElement::UpdateAll();
    // Content moves against the position: with a slack of 600, going from 1 to 0 shifts it by
    // +600. The axes factor cancels the unused coordinate.
    MoveBy((NormalizedPosition() - position) * Slack() * axes);
    Velocity = wheelTravel = {};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    MoveToNormalized(position, {1, 1});
}
void ScrollView::SetNormalizedX(float x) {
    MoveToNormalized({x, 0}, {1, 0});
}
void ScrollView::SetNormalizedY(float y) {
    MoveToNormalized({0, y}, {0, 1});
}

void ScrollView::ScrollIntoView(SceneObject& item) {
    LayoutElement::UpdateAll();
    const Bounds view = Rect().LocalBounds(), bounds = BoundsOf(item);
    Vec2 move;
    // Brings in the lower or left edge first, then lets the upper or right edge win if the item is
    // larger than the view. In a view from 0 to 400, an item from 380 to 480 moves by -80.
    for (const auto axis : Axes)
        move.*axis = Min(Max(0.f, view.Min.*axis - bounds.Min.*axis), view.Max.*axis - bounds.Max.*axis);
    MoveBy(AlongAxes(move) - Overshoot(move));
    Velocity = wheelTravel = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsShown()) return;
    isDragging = true;
    wheelTravel = {};
    const PointerEvent press{.Position = event.PressPosition};
    // Measured from where the press began, so the distance covered before the drag was recognised
    // is not lost.
    grip = scrolled->Rect().AnchoredPosition() - press.LocalPosition(Object());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    // The target comes from the grip and not from the previous event, which is why a repeated
    // event leaves the content where it is.
    Vec2 move = AlongAxes(event.LocalPosition(Object()) + grip - scrolled->Rect().AnchoredPosition());
    const Vec2 overshoot = Overshoot(move);
    move -= overshoot;
    if (Elastic) move += Vec2(Resisted(overshoot.X, Rect().Width()), Resisted(overshoot.Y, Rect().Height()));
    MoveBy(move);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return Abs(direction.X) > Abs(direction.Y) ? Horizontal : Vertical;
}

bool ScrollView::OnWheel(float notches) {
    const Vec2 slack = AlongAxes(Slack());
    if (!UsesWheel || slack == Vec2()) return false;
    wheelTravel += (slack.Y > 0 ? Vec2(0, -notches) : Vec2(notches, 0)) * WheelStep;
    // Trims the pending travel at the ends, so extra notches there do not pile up and delay a turn
    // back.
    wheelTravel -= Overshoot(wheelTravel);
    StopMovement();
    return true;
}

void ScrollView::OnCreate() {
    if (!Bar) return;
    // There is no loop here, since Show, which reports back to the bar, raises no event.
    Bar->OnValueChanged.Add(
        {this, [this](float value) { Bar->Vertical ? SetNormalizedY(value) : SetNormalizedX(value); }});
}

void ScrollView::OnHide() {
    isDragging = false;
    Velocity = wheelTravel = {};
}

void ScrollView::OnResize() {
    if (scrolled) LayoutElement::ContentChanged(*scrolled);
}

void ScrollView::OnLateUpdate() {
    if (!scrolled) return;
    LayoutElement::UpdateAll();
    // The cap keeps a long stall from throwing the content far in one step.
    const float seconds = Min(Time::UnscaledDelta, Time::LongestFrame);
    if (!isDragging) Glide(seconds);

    const Vec2 position = scrolled->Rect().AnchoredPosition();
    // Smoothed over several frames, so the glide after release does not hang on the last one
    // alone. A frame of no length would divide by zero.
    if (isDragging && seconds > 0)
        Velocity = Lerp(Velocity, (position - lastPosition) / seconds, Decayed(VelocityTracking, seconds));
    ShowBar();
    // The old position is replaced only here, after the velocity has been taken from it.
    if (std::exchange(lastPosition, position) != position) OnValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Vec2 overshoot = Overshoot({});
    Vec2 move;
    for (const auto axis : Axes) {
        const bool isBeyond = Abs(overshoot.*axis) > Settled;
        float& speed = Velocity.*axis;
        // Beyond an end the speed dies much faster, leaving the spring to bring the content back.
        speed *= 1 - Decayed(isBeyond ? EdgeFriction : Friction, seconds);
        if (!Inertia || Abs(speed) < SlowestGlide) speed = 0;
        const float wheelStep = Approach(wheelTravel.*axis, Decayed(WheelRate, seconds));
        wheelTravel.*axis -= wheelStep;
        move.*axis = speed * seconds + wheelStep - Approach(overshoot.*axis, Decayed(SpringRate, seconds));
    }
    // Without elasticity the whole step, glide and wheel together, is cut off at the ends.
    MoveBy(AlongAxes(move) - (Elastic ? Vec2() : Overshoot(move)));
}

void ScrollView::ShowBar() {
    if (!Bar) return;
    const auto axis = Bar->Vertical ? &Vec2::Y : &Vec2::X;
    const float view = Rect().Size().*axis, slack = Slack().*axis;
    // A view of 400 with a slack of 600 shows 0.4 of the content.
    Bar->Show(NormalizedPosition().*axis, slack > 0 ? view / (view + slack) : 1);
}
