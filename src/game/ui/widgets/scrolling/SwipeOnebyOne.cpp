/*
 * Drags, double taps, the wheel and SetNextIdx all end in SetNextPos, which picks a target from
 * the item in focus and marks the carousel as moving. On frames without a held pointer OnUpdate
 * glides towards the target, and Settle snaps to it, makes it current and reports the rest. During
 * a drag TrackDrag records the movement from which OnEndDrag gets its power. Init has to come
 * first, as it fills the items and their places.
 */
#include "game/ui/widgets/scrolling/SwipeOnebyOne.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollView.h"
#include <cmath>

COMPONENT(SwipeOnebyOne, SwipeCarousel, UseScale, IsEnableDoubleClick)

namespace {

constexpr float StepSpeed = 10, JumpSpeed = 6;
constexpr int RememberedFrames = 6;
constexpr double DoubleTapSeconds = 0.3;

} // namespace

void SwipeOnebyOne::Init(int idx) {
    if (ContentsTransform->ChildCount() == 0) return;
    TakeChildren();
    ChildCount = Count(Rects);
    SizeX = Rects[0]->Rect().Width();
    SizeY = Rects[0]->Rect().Height();

    CurIdx = NextIdx = Clamp(idx, 0, ChildCount - 1);
    SetScrollPos(Pos[CurIdx]);
    UpdateScales();
    ScrollRect->SetEnabled(ChildCount > 1);
}

void SwipeOnebyOne::SetScrollPos(float position) {
    // Otherwise the scroll view's own motion could carry on from the position set here.
    ScrollRect->StopMovement();
    ScrollRect->SetNormalizedPosition(IsHorizontalMove ? Vec2(position, 0) : Vec2(0, position));
}

void SwipeOnebyOne::UpdateScales() {
    if (UseScale) ScaleItems(ChildCount);
}

// Beyond the ends the nearer end's item; between them the item within half a step, which a position exactly between
// two items is for neither, and so counts as the first.
int SwipeOnebyOne::GetFocusedItem() const {
    if (ChildCount == 0) return 0;
    const float position = ScrollPos();
    if (position < 0) return IsHorizontalMove ? 0 : ChildCount - 1;
    if (position > 1) return IsHorizontalMove ? ChildCount - 1 : 0;
    for (int i = 0; i < Min(ChildCount, Count(Pos)); ++i)
        if (Pos[i] - Unit / 2 < position && position < Pos[i] + Unit / 2) return i;
    return 0;
}

// Turns an index into a distance from the item in focus, which SetNextPos adds back: with item 3
// in focus, a call for 5 passes 2.
void SwipeOnebyOne::SetNextIdx(int nextIdx, bool forced) {
    SetNextPos(nextIdx - GetFocusedItem(), StepSpeed, forced);
}

void SwipeOnebyOne::SetNextPos(int power, float speed, bool forced) {
    const float position = ScrollPos();
    if (!forced && (position > 1 || position < 0)) power = 0;
    // The clamp is what makes ToTheEnd work: from item 2 of 5, a power of 99 gives 101 and lands
    // on 4.
    NextIdx = Max(Min(GetFocusedItem() + power, ChildCount - 1), 0);
    IsMoving = true;
    ScrollSpeed = speed;
    // A return to the current item still glides and ends in CallbackEnabled, but without
    // CallbackDisabled before it.
    if (NextIdx == CurIdx) return;
    IsEnable = false;
    CallbackDisabled();
}

void SwipeOnebyOne::OnUpdate() {
    if (ChildCount == 0) return;
    if (Input::IsPointerHeld()) {
        if (StartDrag) TrackDrag();
        return;
    }
    const float position = ScrollPos(), target = At(Pos, NextIdx);
    // IsMoving isn't asked here, so a view that was displaced in another way is also drawn back to
    // NextIdx.
    if (std::abs(position - target) > Tolerance) {
        // Each frame covers a share of what is left: at speed 10 and 0.02 seconds, a fifth. The
        // clamp keeps a long frame from overshooting.
        SetScrollPos(position + (target - position) * Clamp(Time::Delta * ScrollSpeed, 0.f, 1.f));
        CallbackBeginDraged();
        UpdateScales();
    } else if (IsMoving) {
        Settle();
    }
}

void SwipeOnebyOne::TrackDrag() {
    // The deltas add up to the net travel of the last six frames, so a drag that halts before the
    // release asks for no step.
    ScrollDeltas.push_back(ScrollPos() - LatestScrollPos);
    LatestScrollPos = ScrollPos();
    if (Count(ScrollDeltas) > RememberedFrames) RemoveAt(ScrollDeltas, 0);
    UpdateScales();
    // Moves the recorded tap back in time, so dragging shortens the wait for a second tap.
    DoubleClickTimer -= Time::Delta;
}

void SwipeOnebyOne::Settle() {
    SetScrollPos(Pos[NextIdx]);
    UpdateScales();
    // Cleared before the callback, because a listener that sets off again there would otherwise
    // lose its IsMoving.
    IsMoving = false;
    IsEnable = true;
    CurIdx = NextIdx;
    CallbackEnabled();
}

void SwipeOnebyOne::OnPotentialDrag(const PointerEvent& event) {
    SwipeCarousel::OnPotentialDrag(event);
    if (!IsEnableDoubleClick) return;
    const bool isTowardFirst =
        IsHorizontalMove ? event.Position.X < Screen::Size().X / 2 : event.Position.Y > Screen::Size().Y / 2;
    // A second tap counts only within 0.3 seconds and on the same half of the screen; any other
    // becomes the first of a new pair.
    if (event.PressTime > DoubleClickTimer + DoubleTapSeconds || isTowardFirst != DoubleClickIsLeft) {
        DoubleClickTimer = event.PressTime;
        DoubleClickIsLeft = isTowardFirst;
        return;
    }
    // Forgets the pair, so a third quick tap doesn't complete another.
    DoubleClickTimer = 0;
    SetNextPos(isTowardFirst ? -ToTheEnd : ToTheEnd, JumpSpeed, true);
    StartDrag = false;
}

void SwipeOnebyOne::OnBeginDrag(const PointerEvent& event) {
    SwipeCarousel::OnBeginDrag(event);
    LatestScrollPos = ScrollPos();
    ScrollDeltas.clear();
    StartDrag = true;
    CallbackBeginDraged();
}

void SwipeOnebyOne::OnEndDrag(const PointerEvent& event) {
    SwipeCarousel::OnEndDrag(event);
    StartDrag = false;
    SetNextPos(GetScrollPower(), StepSpeed);
}

bool SwipeOnebyOne::OnWheel(float notches) {
    // Counts from NextIdx, not CurIdx, so notches during a glide add up: two quick ones down from
    // item 1 head for item 3.
    SetNextIdx(NextIdx + (notches > 0 ? -1 : 1), true);
    return true;
}
