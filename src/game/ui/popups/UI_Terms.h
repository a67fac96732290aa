#pragma once

#include "engine/scene/Component.h"

class Button;
class Toggle;

// Asks a new player to agree to the terms. OK works once every box is ticked, and Enter presses it then; the back key
// does nothing here. The answer is not recorded.
class UI_Terms : public Component {
public:
    std::vector<Ref<Button>> ButtonDetails;
    std::vector<Ref<Toggle>> TogglePreviews;
    // The second ticks every box and goes on.
    Ref<Button> ButtonOk, ButtonJump;
    // The page of each detail button.
    std::vector<std::string> DetailUrls;

    bool _AllToggleEnabled() const;

private:
    void OnCreate() override;
    void OnStart() override;

    void AgreeAndClose();
    void OpenDetails(int index) const;
};
