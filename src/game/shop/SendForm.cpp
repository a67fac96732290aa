/*
 * Subscribes a form's send and close buttons, running each action before the click sound.
 */
#include "game/shop/SendForm.h"

#include "engine/widgets/Widgets.h"
#include "game/framework/sound/JSoundMgr.h"

namespace SendForm {

void WireButtons(Component& form, const Ref<Button>& send, const Ref<Button>& close, const Action<>& onSend) {
    // The lambda keeps its own copy of onSend, so the caller's action may go out of scope.
    send->OnClick.Add({&form, [onSend] {
                           onSend();
                           JSoundMgr::Instance()->PlayButtonClick();
                       }});
    close->OnClick.Add({&form, [&form] {
                            form.Object().SetActive(false);
                            JSoundMgr::Instance()->PlayButtonClick();
                        }});
}

} // namespace SendForm
