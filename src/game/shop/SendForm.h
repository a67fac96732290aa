// What the forms of the options that send one thing to the server share: a send and a close button that click.
#pragma once

#include "engine/scene/Component.h"

class Button;

namespace SendForm {

// The send button calls `onSend`; the close button hides the form.
void WireButtons(Component& form, const Ref<Button>& send, const Ref<Button>& close, const Action<>& onSend);

} // namespace SendForm
