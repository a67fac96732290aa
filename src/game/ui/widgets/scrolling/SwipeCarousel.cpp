/*
 * Keeps the items' normalised places, turns the scroll position into item sizes and a drag's
 * recorded movement into a number of items. TakeChildren has to run first, since it fills Rects,
 * Pos and Unit for the others. Derived classes set ChildCount and record ScrollDeltas.
 */
#include "game/ui/widgets/scrolling/SwipeCarousel.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollView.h"

#include <cmath>

COMPONENT(SwipeCarousel, Component, ScrollRect, ContentsTransform, IsHorizontalMove, DefaultScale, MaxScale)

namespace {

constexpr int VerticalFling = 10;

} // namespace

void SwipeCarousel::TakeChildren() {
    Rects = ContentsTransform->Children();
    const int children = Count(Rects);
    // Five children stand 0.25 apart; Max keeps a lone child from dividing by zero.
    Unit = 1.f / float(Max(children, 2) - 1);
    Pos.clear();
    // The vertical position is 0 at the bottom, so the first child, at the top, gets 1.
    for (int i = 0; i < children; ++i)
        Pos.push_back(Unit * float(IsHorizontalMove ? i : children - 1 - i));
}

float SwipeCarousel::ScrollPos() const {
    if (Rects.size() == 1) return 0;
    const Vec2 position = ScrollRect->NormalizedPosition();
    return IsHorizontalMove ? position.X : position.Y;
}

void SwipeCarousel::ScaleItems(int count) {
    const float range = MaxScale - DefaultScale, position = ScrollPos();
    for (int i = 0; i < Min(count, Count(Rects)); ++i) {
        // With scales of 1 and 1.25, an item right at the position gets 1.25, one half a step away
        // 1.125, and one a whole step or more away 1.
        const float scale = MaxScale - Min(range, range * std::abs(position - Pos[i]) / Unit);
        Rects[i]->SetLocalScale({scale, scale, 1});
    }
}

int SwipeCarousel::GetScrollPower() const {
    const float travel = Sum(ScrollDeltas);
    if (std::abs(travel) < Tolerance) return 0;
    // A growing position leads to later items horizontally but to earlier ones vertically, where
    // the places run backwards.
    const int sign = (travel >= 0) == IsHorizontalMove ? 1 : -1;
    if (std::abs(travel) < Unit * 100) return sign;
    return sign * (IsHorizontalMove ? ToTheEnd : VerticalFling);
}

void SwipeCarousel::OnPotentialDrag(const PointerEvent& event) {
    ScrollRect->OnPotentialDrag(event);
}

void SwipeCarousel::OnBeginDrag(const PointerEvent& event) {
    ScrollRect->OnBeginDrag(event);
}

void SwipeCarousel::OnDrag(const PointerEvent& event) {
    ScrollRect->OnDrag(event);
}

void SwipeCarousel::OnEndDrag(const PointerEvent& event) {
    ScrollRect->OnEndDrag(event);
}
