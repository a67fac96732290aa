#pragma once

#include "game/ui/popups/JPopup.h"

class InputField;

// Asks for an e-mail address and a password, to sign in or to make an account.
class JPopupLogin : public JPopup {
public:
    Ref<InputField> InputEmail, InputPass;

private:
    void OnUpdate() override {}
};
