// Turns a scroll view of equal items into a carousel that always comes to rest on one of them. A drag moves it by one
// item, and a double tap to either end.
#pragma once

#include "game/ui/widgets/scrolling/SwipeCarousel.h"

class SwipeOnebyOne : public SwipeCarousel {
public:
    bool UseScale = true, IsEnableDoubleClick = true;

    float SizeX = 0, SizeY = 0;
    float ScrollSpeed = 10;

    Action<> CallbackBeginDraged; // when a drag begins, and on each frame of a glide

    // Takes the content's children as they are now, and jumps to one.
    void Init(int idx = 0);
    void SetNextIdx(int nextIdx, bool forced = false);
    // Glides `power` items on from the one in focus. Beyond its ends it only goes back, unless `forced`.
    void SetNextPos(int power, float speed, bool forced = false);
    int GetFocusedItem() const;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    void OnUpdate() override;
    void OnHide() override { StartDrag = false; }

    void SetScrollPos(float position);
    void UpdateScales();
    void TrackDrag();
    void Settle();

    double DoubleClickTimer = 0;
    bool DoubleClickIsLeft = false;
};
