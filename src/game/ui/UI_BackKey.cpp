/*
 * Ties an entry on the listener's back-key stack to the showing and hiding of an object. The
 * Attach forms all end in the first, which fills in a new component and hangs it on the holder;
 * OnShow then pushes the layer and OnHide pops it. Screens share the stack and its names, so
 * IsHeld checks that an entry is this component's own before it is popped or given a confirm
 * button.
 */
#include "game/ui/UI_BackKey.h"

#include "base/Hooks.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "game/framework/scenes/JHardwareKeyListener.h"

COMPONENT(UI_BackKey, Component)

namespace {

// An open drop-down's list closes on the back key before the screen that holds the drop-down.
void HoldBackKeyWhileOpen(Dropdown& dropdown, SceneObject& list) {
    UI_BackKey::Attach(list, "dropdown_list", {&dropdown, [&dropdown] { dropdown.Close(); }});
}

} // namespace

FILL_HOOK(Dropdown::ListOpened, HoldBackKeyWhileOpen)

Ref<UI_BackKey> UI_BackKey::Attach(SceneObject& holder, std::string layer, Action<> action) {
    const Ref<UI_BackKey> key = new UI_BackKey;
    // Both are set before the holder gets the component, since a push with an empty layer does
    // nothing.
    key->layer = std::move(layer);
    key->action = std::move(action);
    holder.Attach(key.Get());
    return key;
}

Ref<UI_BackKey> UI_BackKey::Attach(Component& owner, std::string layer, Action<> action) {
    return Attach(owner.Object(), std::move(layer), std::move(action));
}

Ref<UI_BackKey> UI_BackKey::Attach(Component& owner, std::string layer, const Ref<Button>& button) {
    return Attach(owner, std::move(layer), {&owner, [button] { button->OnClick(); }});
}

Ref<UI_BackKey> UI_BackKey::Attach(SceneObject& holder, std::string layer, const Ref<Button>& button) {
    return Attach(holder, std::move(layer), {&holder, [button] { button->OnClick(); }});
}

Ref<UI_BackKey> UI_BackKey::AttachOk(Component& owner, std::string layer, const Ref<Button>& ok) {
    const Ref<UI_BackKey> key = Attach(owner, std::move(layer), {&owner, [ok] {
                                                                     // Checked at each press, because the layer may be
                                                                     // held before the button appears.
                                                                     if (ok->Object().IsActive()) ok->OnClick();
                                                                 }});
    key->SetConfirm(ok);
    return key;
}

bool UI_BackKey::IsHeld() const {
    const Ref<JHardwareKeyListener> keys = JHardwareKeyListener::Instance;
    const Action<>* stored = keys ? keys->Callbacks.TryGet(layer) : nullptr;
    // The name alone is not enough: another screen may have pushed the same one with its own
    // action.
    return stored && *stored == action;
}

void UI_BackKey::TakeTop() {
    // A push leaves a name that is still on the stack where it is, so the layer has to come off
    // first.
    Pop();
    if (IsShown()) Push();
}

void UI_BackKey::SetConfirm(std::string button, Action<> pressed) {
    confirmButton = std::move(button);
    confirm = std::move(pressed);
    if (IsHeld()) JHardwareKeyListener::Instance->SetConfirm(layer, confirmButton, confirm);
}

void UI_BackKey::SetConfirm(const Ref<Button>& agree) {
    SetConfirm("Confirm", {agree, [agree] { agree->Press(); }});
}

void UI_BackKey::OnShow() {
    Push();
}

void UI_BackKey::OnHide() {
    Pop();
}

// A name that is on the stack already keeps the screen that pushed it.
void UI_BackKey::Push() {
    const Ref<JHardwareKeyListener> keys = JHardwareKeyListener::Instance;
    if (!keys || layer.empty()) return;
    keys->Push(action, layer);
    // If another screen has the name, the push changed nothing, and its layer must not get this
    // confirm button.
    if (!confirmButton.empty() && IsHeld()) keys->SetConfirm(layer, confirmButton, confirm);
}

void UI_BackKey::Pop() {
    if (IsHeld()) JHardwareKeyListener::Instance->Pop(layer);
}
