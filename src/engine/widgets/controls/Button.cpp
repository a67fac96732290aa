/*
 * Raises the click for taps and for presses from code, once the button proves usable.
 */
#include "engine/widgets/controls/Button.h"

#include "engine/scene/Reflect.h"

COMPONENT(Button, Selectable, OnClick)

void Button::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable()) OnClick();
}

bool Button::Press() {
    if (!IsShown() || !IsInteractable()) return false;
    OnClick();
    return true;
}
