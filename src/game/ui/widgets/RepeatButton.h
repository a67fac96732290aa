// A control that acts again and again while it is held: after `delay` it repeats every `interval` until it is let go,
// and then says that a hold which repeated has ended. The enchant buttons of the equipment, costume and pet screens.
#pragma once

#include "engine/widgets/controls/Selectable.h"

class RepeatButton : public Selectable {
public:
    float interval = 0.1f; // seconds between repeats
    float delay = 1;       // seconds of holding before the first
    Event<> onRepeat;
    Event<> onRepeatEnd; // after a hold that repeated at least once

    Event<>& OnRepeat() { return onRepeat; }
    Event<>& OnRepeatEnd() { return onRepeatEnd; }

    bool IsButtonDown = false;
    bool IsActionRepeat = false;      // this hold has repeated
    float currentRepeatDeltaTime = 0; // seconds to the next repeat
    float delayTime = 0;              // seconds of holding left before repeating starts

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;

    void Repeat();
    void EndHold();
};
