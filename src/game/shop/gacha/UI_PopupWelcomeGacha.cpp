#include "game/shop/gacha/UI_PopupWelcomeGacha.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PopupWelcomeGacha, JPopup)

void UI_PopupWelcomeGacha::OnGacha(const Value&) { NotBuilt("UI_PopupWelcomeGacha::OnGacha"); }
void UI_PopupWelcomeGacha::OnStart() { JPopup::OnStart(); }
void UI_PopupWelcomeGacha::OnUpdate() { JPopup::OnUpdate(); }
