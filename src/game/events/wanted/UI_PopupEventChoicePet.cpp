#include "game/events/wanted/UI_PopupEventChoicePet.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/wanted/UI_IconEventWantedItem.h"
#include "game/growth/pets/UI_PopupPetInfo.h"
#include "game/ui/icons/UI_IconPet.h"

COMPONENT(UI_PopupEventChoicePet, Component, ResIconPet, ResIconPetOri, ResPopupPetInfo, Contents, ButtonClose,
          TextTransTitle)

void UI_PopupEventChoicePet::OnStart() {}
void UI_PopupEventChoicePet::OnShow() {}
void UI_PopupEventChoicePet::OnHide() {}
void UI_PopupEventChoicePet::InitTransText() { NotBuilt("UI_PopupEventChoicePet::InitTransText"); }
void UI_PopupEventChoicePet::InitButtonCallback() { NotBuilt("UI_PopupEventChoicePet::InitButtonCallback"); }
void UI_PopupEventChoicePet::InitTableData() { NotBuilt("UI_PopupEventChoicePet::InitTableData"); }
void UI_PopupEventChoicePet::RefreshItem() { NotBuilt("UI_PopupEventChoicePet::RefreshItem"); }
std::string UI_PopupEventChoicePet::GetCount(int) { return "x0"; }
void UI_PopupEventChoicePet::ShowPetInfo(int) {}
