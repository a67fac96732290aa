#pragma once

#include "engine/widgets/controls/Selectable.h"

// Something to tap. Calling `OnClick()` raises the click from code, also while the button is hidden or disabled.
class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};
