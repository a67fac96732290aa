/*
 * Here the slider, not the scroll position, decides which item comes next. A drag goes on to the
 * scroll view and also nudges the slider; when it ends, the slider's travel since the start picks
 * a neighbour or keeps the target, and SetNextIdx puts the slider on it. OnUpdate scales the items
 * during the drag and, on the first frame without a held pointer, makes NextIdx current and
 * reports it.
 */
#include "game/ui/widgets/scrolling/SwipeByIndicator.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"

#include <cmath>

COMPONENT(SwipeByIndicator, SwipeCarousel, ScrollIndicator)

namespace {

constexpr int RememberedFrames = 6;
constexpr float SliderStep = 0.1f;  // the slider's travel on each drag event
constexpr float StepTravel = 0.35f; // the travel that asks for the next item
// The indicator is a column of marks, one an item.
constexpr float IndicatorWidth = 66, MarkHeight = 45, MarkGap = 2.2f;

} // namespace

void SwipeByIndicator::Init(int idx, int realChildCount, bool lowStage) {
    const int children = ContentsTransform->ChildCount();
    if (children == 0) return;
    TakeChildren();
    // Every child starts at DefaultScale, because ScaleItems later reaches only the first
    // ChildCount of them.
    for (const Ref<SceneObject>& item : Rects)
        item->SetLocalScale({DefaultScale, DefaultScale, 1});

    CurIdx = NextIdx = idx;
    IsLowVirtual = lowStage;
    RectTransform& indicator = ScrollIndicator->Rect();
    // The column grows upward from its place on a low stage and downward otherwise.
    indicator.SetPivot({0, lowStage ? 0.f : 1.f});
    // Five items take 5 marks of 45 and 4 gaps of 2.2, so 233.8.
    indicator.SetSizeDelta({IndicatorWidth, float(realChildCount - 1) * MarkGap + float(realChildCount) * MarkHeight});
    if (!lowStage) {
        const Vec3 place = ScrollIndicator->Object().LocalPosition();
        ScrollIndicator->Object().SetLocalPosition({place.X, -place.Y, place.Z});
    }
    ScrollIndicator->SetRange(0, float(Max(realChildCount - 1, 0)));
    ScrollIndicator->SetValue(float(idx));
    ChildCount = realChildCount;
    virtualItemCount = children - realChildCount;
    // With 7 children and 5 real items, 2 are virtual; on a low stage item 0 is then child 2.
    FirstItemChild = IsLowVirtual ? virtualItemCount : 0;
    ScaleItems(ChildCount);
    if (children == 1) {
        Rects[0]->SetLocalScale({MaxScale, MaxScale, 1});
        ScrollRect->SetEnabled(false);
    }
}

float SwipeByIndicator::PointerAlongAxis(const PointerEvent& event) const {
    return IsHorizontalMove ? event.Position.X : event.Position.Y;
}

void SwipeByIndicator::OnUpdate() {
    if (Rects.empty()) return;
    if (Input::IsPointerHeld()) {
        if (!StartDrag) return;
        ScrollDeltas.push_back(ScrollPos() - LatestScrollPos);
        if (Count(ScrollDeltas) > RememberedFrames) RemoveAt(ScrollDeltas, 0);
        ScaleItems(ChildCount);
    } else if (IsMoving) {
        ScaleItems(ChildCount);
        IsEnable = true;
        IsMoving = false;
        // Set before the callback, so that GetSelectedObj already gives the new item there.
        CurIdx = NextIdx;
        CallbackEnabled();
    }
}

// IsMoving makes OnUpdate finish the step, so CallbackEnabled follows even when the target is the
// current item; CallbackDisabled comes only for another one.
void SwipeByIndicator::SetOff() {
    IsMoving = true;
    if (NextIdx != CurIdx) CallbackDisabled();
}

// A step never leaves the real items.
void SwipeByIndicator::SetNextIdx(int nextIdx) {
    // Without items the upper bound would be -1, so Max holds it at 0.
    NextIdx = Clamp(nextIdx, 0, Max(ChildCount - 1, 0));
    ScrollIndicator->SetValue(float(NextIdx));
    SetOff();
}

void SwipeByIndicator::ChangeSwipeIndex() {
    SetOff();
}

void SwipeByIndicator::OnBeginDrag(const PointerEvent& event) {
    SwipeCarousel::OnBeginDrag(event);
    LatestScrollPos = DragPos = PointerAlongAxis(event);
    ScrollDeltas.clear();
    CurIdx = int(ScrollIndicator->GetValue());
    OrginPos = ScrollIndicator->GetValue();
    StartDrag = true;
}

void SwipeByIndicator::OnDrag(const PointerEvent& event) {
    SwipeCarousel::OnDrag(event);
    LatestScrollPos = PointerAlongAxis(event);
    // The sign depends on which side of the drag's start the pointer is, not on its latest
    // movement, so coming back part of the way still adds travel.
    const float step = LatestScrollPos < DragPos ? -SliderStep : SliderStep;
    ScrollIndicator->SetValue(ScrollIndicator->GetValue() + step);
}

void SwipeByIndicator::OnEndDrag(const PointerEvent& event) {
    SwipeCarousel::OnEndDrag(event);
    StartDrag = false;
    const float travel = ScrollIndicator->GetValue() - OrginPos;
    // Steps of 0.1 first pass the threshold at the fourth, with 0.4. However long the travel, it
    // moves one item.
    if (std::abs(travel) >= StepTravel) NextIdx = CurIdx + (travel < 0 ? -1 : 1);
    SetNextIdx(NextIdx);
}
