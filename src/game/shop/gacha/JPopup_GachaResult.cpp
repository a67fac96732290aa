/*
 * Makes the chest result popup from its prefab, under the UI root or a parent that the caller
 * names. Start and update go straight to JPopup, and the calls for the buttons that draw again or
 * sell hand their names to NotBuilt.
 */
#include "game/shop/gacha/JPopup_GachaResult.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/ui/UI_Root.h"

COMPONENT(JPopup_GachaResult, JPopup)

Ref<JPopup_GachaResult> JPopup_GachaResult::Create() { return Create(UI_Root::Root); }

// The popup is returned with its fields at their defaults; the caller fills them, for example
// through GachaResultContents::Fill, before it starts.
Ref<JPopup_GachaResult> JPopup_GachaResult::Create(const Ref<SceneObject>& parent) {
    return JPreloader::Instance->Instantiate<JPopup_GachaResult>("UI/Popup/popup_gacha_result", parent,
                                                                 PreloadContainer::temp);
}

void JPopup_GachaResult::SetAddOneMoreButton(int, const Action<>&) { NotBuilt("JPopup_GachaResult::SetAddOneMoreButton"); }
void JPopup_GachaResult::SetAddTenMoreButton(int, bool, const Action<>&) {
    NotBuilt("JPopup_GachaResult::SetAddTenMoreButton");
}
void JPopup_GachaResult::AddListenerAddOneButton(const Action<>&) { NotBuilt("JPopup_GachaResult::AddListenerAddOneButton"); }
void JPopup_GachaResult::AddListenerAddTenButton(const Action<>&) { NotBuilt("JPopup_GachaResult::AddListenerAddTenButton"); }
void JPopup_GachaResult::AddListenerAddSaleButton(const Action<>&) {
    NotBuilt("JPopup_GachaResult::AddListenerAddSaleButton");
}
// A constant, which does not depend on the popup's fields.
GachaResultState JPopup_GachaResult::CurrentState() const { return GachaResultState::start; }

void JPopup_GachaResult::OnStart() { JPopup::OnStart(); }
void JPopup_GachaResult::OnUpdate() { JPopup::OnUpdate(); }
