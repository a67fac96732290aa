#include "game/growth/pets/UI_PopupPetInfo.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PopupPetInfo, JPopup)

void UI_PopupPetInfo::ShowItemInfo(const std::string&, bool, bool, bool, bool) { NotBuilt("UI_PopupPetInfo::ShowItemInfo"); }
void UI_PopupPetInfo::InitTransText() { NotBuilt("UI_PopupPetInfo::InitTransText"); }
void UI_PopupPetInfo::SetButtonsCallback() { NotBuilt("UI_PopupPetInfo::SetButtonsCallback"); }
void UI_PopupPetInfo::OnStart() { JPopup::OnStart(); }
void UI_PopupPetInfo::OnShow() { JPopup::OnShow(); }
void UI_PopupPetInfo::OnHide() { JPopup::OnHide(); }
