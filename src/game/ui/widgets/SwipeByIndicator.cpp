/*
 * Scales the items of a scroll view by their distance from its position and picks the item to stop
 * at from a slider's travel. Init must run first, since it measures the items and sets the
 * slider's range. A drag goes to the scroll view and nudges the slider; its end chooses NextIdx
 * and marks the carousel as moving. The next OnUpdate without a held pointer makes that item the
 * current one.
 */
#include "game/ui/widgets/SwipeByIndicator.h"

#include "base/Lists.h"
#include "base/Numeric.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"

#include <cmath>

COMPONENT(SwipeByIndicator, Component, ScrollRect, ContentsTransform, ScrollIndicator, IsHorizontalMove,
          DefaultScale, MaxScale)

namespace {

constexpr float Tolerance = 0.001f;
constexpr int ToTheEnd = 99, VerticalFling = 10;
constexpr int RememberedFrames = 6;
constexpr float SliderStep = 0.1f;  // the slider's travel on each drag event
constexpr float StepTravel = 0.35f; // the travel that asks for the next item
// The indicator is a column of marks, one an item.
constexpr float IndicatorWidth = 66, MarkHeight = 45, MarkGap = 2.2f;

} // namespace

void SwipeByIndicator::Init(int idx, int realChildCount, bool lowStage) {
    const int children = ContentsTransform->ChildCount();
    if (children == 0) return;
    Rects = ContentsTransform->Children();
    // A single child counts as two, which keeps the divisor above zero. Five children give a Unit
    // of 0.25.
    Unit = 1.f / float(Max(children, 2) - 1);
    for (const Ref<SceneObject>& item : Rects) item->SetLocalScale({DefaultScale, DefaultScale, 1});
    Pos.clear();
    // A vertical view has position 1 at its top, so the order turns round: of five items, item 0
    // stands at 1 and item 4 at 0.
    for (int i = 0; i < children; ++i) Pos.push_back(Unit * float(IsHorizontalMove ? i : children - 1 - i));

    CurIdx = NextIdx = idx;
    IsLowVirtual = lowStage;
    RectTransform& indicator = ScrollIndicator->Rect();
    indicator.SetPivot({0, lowStage ? 0.f : 1.f});
    indicator.SetSizeDelta({IndicatorWidth, float(realChildCount - 1) * MarkGap + float(realChildCount) * MarkHeight});
    if (!lowStage) {
        const Vec3 place = ScrollIndicator->Object().LocalPosition();
        ScrollIndicator->Object().SetLocalPosition({place.X, -place.Y, place.Z});
    }
    ScrollIndicator->SetRange(0, float(Max(realChildCount - 1, 0)));
    ScrollIndicator->SetValue(float(idx));
    ChildCount = realChildCount;
    // With seven children and five real items this is 2, and if the virtual ones come first,
    // ComponentAt turns item 0 into child 2.
    virtualItemCount = children - realChildCount;
    UpdateScales();
    if (children == 1) {
        Rects[0]->SetLocalScale({MaxScale, MaxScale, 1});
        ScrollRect->SetEnabled(false);
    }
}

float SwipeByIndicator::ScrollPos() const {
    const Vec2 position = ScrollRect->NormalizedPosition();
    return IsHorizontalMove ? position.X : position.Y;
}

float SwipeByIndicator::PointerAlongAxis(const PointerEvent& event) const {
    return IsHorizontalMove ? event.Position.X : event.Position.Y;
}

void SwipeByIndicator::UpdateScales() {
    const float range = MaxScale - DefaultScale, position = ScrollPos();
    for (int i = 0; i < Min(ChildCount, Count(Rects)); ++i) {
        // With scales 1 and 1.25, an item half a Unit away gets 1.125, and one a Unit or more away
        // gets 1.
        const float scale = MaxScale - Min(range, range * std::abs(position - Pos[i]) / Unit);
        Rects[i]->SetLocalScale({scale, scale, 1});
    }
}

int SwipeByIndicator::GetScrollPower() const {
    const float travel = Sum(ScrollDeltas);
    if (std::abs(travel) < Tolerance) return 0;
    // A vertical position falls as the index rises, so there a positive travel gives a negative
    // sign.
    const int sign = (travel >= 0) == IsHorizontalMove ? 1 : -1;
    if (std::abs(travel) < Unit * 100) return sign;
    return sign * (IsHorizontalMove ? ToTheEnd : VerticalFling);
}

void SwipeByIndicator::OnUpdate() {
    if (Rects.empty()) return;
    if (Input::IsPointerHeld()) {
        if (!StartDrag) return;
        ScrollDeltas.push_back(ScrollPos() - LatestScrollPos);
        if (Count(ScrollDeltas) > RememberedFrames) RemoveAt(ScrollDeltas, 0);
        UpdateScales();
    } else if (IsMoving) {
        UpdateScales();
        IsEnable = true;
        IsMoving = false;
        // Set before the callback, so that GetSelectedObj already gives the new item inside it.
        CurIdx = NextIdx;
        CallbackEnabled();
    }
}

void SwipeByIndicator::SetOff() {
    IsMoving = true;
    // Without a change of item this callback is left out, but CallbackEnabled still follows.
    if (NextIdx != CurIdx) CallbackDisabled();
}

// A step never leaves the real items.
void SwipeByIndicator::SetNextIdx(int nextIdx) {
    NextIdx = Clamp(nextIdx, 0, Max(ChildCount - 1, 0));
    ScrollIndicator->SetValue(float(NextIdx));
    SetOff();
}

// Neither clamps NextIdx nor moves the slider, so the caller must have set a valid item.
void SwipeByIndicator::ChangeSwipeIndex() {
    SetOff();
}

void SwipeByIndicator::OnPotentialDrag(const PointerEvent& event) {
    ScrollRect->OnPotentialDrag(event);
}

void SwipeByIndicator::OnBeginDrag(const PointerEvent& event) {
    ScrollRect->OnBeginDrag(event);
    LatestScrollPos = DragPos = PointerAlongAxis(event);
    ScrollDeltas.clear();
    CurIdx = int(ScrollIndicator->GetValue());
    OrginPos = ScrollIndicator->GetValue();
    StartDrag = true;
}

void SwipeByIndicator::OnDrag(const PointerEvent& event) {
    ScrollRect->OnDrag(event);
    LatestScrollPos = PointerAlongAxis(event);
    // The direction counts from where the drag began, not from the last event.
    const float step = LatestScrollPos < DragPos ? -SliderStep : SliderStep;
    ScrollIndicator->SetValue(ScrollIndicator->GetValue() + step);
}

void SwipeByIndicator::OnEndDrag(const PointerEvent& event) {
    ScrollRect->OnEndDrag(event);
    StartDrag = false;
    const float travel = ScrollIndicator->GetValue() - OrginPos;
    // Four steps forward from 2 give a travel of 0.4 and the target 3; three give 0.3 and leave
    // NextIdx alone.
    if (std::abs(travel) >= StepTravel) NextIdx = CurIdx + (travel < 0 ? -1 : 1);
    SetNextIdx(NextIdx);
}
