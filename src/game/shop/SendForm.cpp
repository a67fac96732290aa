#include "game/shop/SendForm.h"

#include "engine/widgets/Widgets.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"

namespace SendForm {

void WireButtons(Component& form, const Ref<Button>& send, const Ref<Button>& close, const Action<>& onSend) {
    send->OnClick.Add({&form, [onSend] {
                           onSend();
                           JSoundMgr::Instance()->PlayButtonClick();
                       }});
    close->OnClick.Add({&form, [&form] {
                            form.Object().SetActive(false);
                            JSoundMgr::Instance()->PlayButtonClick();
                        }});
}

void PushBackKey(Component& form, const Ref<Button>& close, const char* layer) {
    if (JHardwareKeyListener::Instance)
        JHardwareKeyListener::Instance->Push({&form, [close] { close->OnClick(); }}, layer);
}

void PopBackKey(const char* layer) {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(layer);
}

} // namespace SendForm
