/*
 * Refresh works out the limits for the handle, and each drag clamps the pointer to them, stores
 * the point and reports it; the end of a drag reports the stored point.
 */
#include "game/ui/widgets/scrolling/DragUIEvent.h"

#include "base/math/Numeric.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflect.h"

COMPONENT(DragUIEvent, Component, OPTIONAL(RectTrans), dragArea, onDrag, onBeginDrag, onEndDrag)

void DragUIEvent::Refresh() {
    const RectTransform& area = dragArea->Rect();
    // The anchors count as fractions of the whole screen: 0.9 of 1000 pixels, less half of a
    // handle 100 wide, gives 850.
    MaxPos = area.AnchorMax() * Screen::Size() - Rect().Size() / 2;
    MinPos = area.AnchorMin() * Screen::Size() + Rect().Size() * Rect().Pivot();
}

void DragUIEvent::OnDrag(const PointerEvent& event) {
    finishPos = {Min(Max(event.Position.X, MinPos.X), MaxPos.X), Min(Max(event.Position.Y, MinPos.Y), MaxPos.Y)};
    onDrag(finishPos);
}
