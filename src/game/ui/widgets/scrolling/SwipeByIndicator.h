// A carousel that shows where it stands on a slider beside it and steps by the slider's travel during a drag. A content
// may hold virtual items, padding that lets the real ones stand in the middle; `lowStage` says that they come first.
#pragma once

#include "game/ui/widgets/scrolling/SwipeCarousel.h"

class Slider;

class SwipeByIndicator : public SwipeCarousel {
public:
    Ref<Slider> ScrollIndicator;

    float DragPos = 0, OrginPos = 0; // where a drag began, and the slider's value then
    float CurrentScrollPos = 0;
    int virtualItemCount = 0;
    bool IsLowVirtual = false;

    void Init(int idx, int realChildCount, bool lowStage);
    void SetNextIdx(int nextIdx);
    // Sets off for NextIdx as it stands.
    void ChangeSwipeIndex();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    float PointerAlongAxis(const PointerEvent& event) const;
    void SetOff();
};
