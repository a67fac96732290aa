#pragma once

#include "engine/widgets/controls/Selectable.h"

// Something to tap. Calling `OnClick()` raises the click from code, also while the button is hidden or disabled.
class Button : public Selectable {
public:
    Event<> OnClick;

    // Clicks as a tap on it would, from a key: only while it is shown and can be used. Whether it clicked.
    bool Press();

    void OnPointerClick(const PointerEvent& event) override;
};
