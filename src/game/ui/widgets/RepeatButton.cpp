/*
 * Runs two timers while the control is held, first the delay and then the gap between repeats.
 * Releasing, leaving and losing interactability all end the hold through EndHold.
 */
#include "game/ui/widgets/RepeatButton.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"

COMPONENT(RepeatButton, Selectable, interval, delay, onRepeat, onRepeatEnd)

void RepeatButton::OnStart() {
    delayTime = delay;
}

void RepeatButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    IsButtonDown = true;
    delayTime = delay;
}

void RepeatButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    EndHold();
    currentRepeatDeltaTime = 0;
}

// Coming back onto the control while still pressed does not take the hold up again.
void RepeatButton::OnPointerExit(const PointerEvent& event) {
    Selectable::OnPointerExit(event);
    EndHold();
}

void RepeatButton::OnUpdate() {
    if (!IsButtonDown) return;
    if (!IsInteractable()) return EndHold();
    delayTime -= Time::Delta;
    if (delayTime > 0) return;
    currentRepeatDeltaTime -= Time::Delta;
    // The gap starts at 0, so the first repeat comes as soon as the delay is over: after 1 second,
    // then about every 0.1. A frame longer than the interval still repeats only once.
    if (currentRepeatDeltaTime > 0) return;
    Repeat();
    currentRepeatDeltaTime = interval;
}

void RepeatButton::Repeat() {
    if (!Object().IsActive() || !IsInteractable()) return;
    onRepeat();
    IsActionRepeat = true;
}

void RepeatButton::EndHold() {
    IsButtonDown = false;
    delayTime = delay;
    // A press shorter than the delay has not repeated and raises nothing.
    if (IsActionRepeat) onRepeatEnd();
    IsActionRepeat = false;
}

void RepeatButton::OnHide() {
    Selectable::OnHide();
    IsButtonDown = false;
    delayTime = delay;
}
