/*
 * Registers the login popup for reflection as a JPopup with two input fields.
 */
#include "game/ui/popups/JPopupLogin.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/InputField.h"

COMPONENT(JPopupLogin, JPopup, InputEmail, InputPass)
