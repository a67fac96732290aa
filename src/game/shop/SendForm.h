// What the forms of the options that send one thing to the server share: a send and a close button that click, and
// the back key, which closes the form while it is shown.
#pragma once

#include "engine/scene/Component.h"

class Button;

namespace SendForm {

// The send button calls `onSend`; the close button hides the form.
void WireButtons(Component& form, const Ref<Button>& send, const Ref<Button>& close, const Action<>& onSend);
// For the form's OnShow and OnHide: the back key clicks `close` on the layer `layer`.
void PushBackKey(Component& form, const Ref<Button>& close, const char* layer);
void PopBackKey(const char* layer);

} // namespace SendForm
