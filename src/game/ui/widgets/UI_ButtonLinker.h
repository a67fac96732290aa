#pragma once

#include "engine/scene/Component.h"

class Button;

// Enables or disables several buttons together.
class UI_ButtonLinker : public Component {
public:
    std::vector<Ref<Button>> Buttons;

    // With `lookEnable` a disabled button is invisible, so that what lies under it does not look greyed out.
    void SetAllButtonEnabled(bool enable, bool lookEnable = true);
};
