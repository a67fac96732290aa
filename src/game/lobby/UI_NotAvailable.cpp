#include "game/lobby/UI_NotAvailable.h"

#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_NotAvailable, Component, METHOD(Close))

namespace {

// A screen that the defeat guide asks for clears the request itself, or the lobby would open it at every visit.
void DismissShortcuts(JDungeonData& run) {
    run.IsEquipHeadOpen = run.IsEquipArmorOpen = run.IsEquipWeaponOpen = run.IsEquipWingOpen = false;
    run.IsEquipRingOpen = run.IsEquipRing2Open = run.IsSubSkillOpen = run.IsSpecialSkillOpen = false;
}

} // namespace

void UI_NotAvailable::Open(const std::string& page) {
    const Ref<SceneObject> earlier = UI_Root::Root->Find(page);
    if (earlier && earlier->GetComponent<UI_NotAvailable>()) DestroyNow(earlier);
    Instantiate(Templates::Load("UI/Lobby/" + page), UI_Root::Root);
}

void UI_NotAvailable::OnCreate() {
    UI_BackKey::Attach(*this, "not_available_" + Object().Name, {this, [this] { PressClose(); }});
}

void UI_NotAvailable::OnShow() {
    if (JDungeonData::Instance) DismissShortcuts(*JDungeonData::Instance);
    coversLobby = UI_Lobby::Instance && UI_Lobby::Instance->IsShown();
    if (coversLobby) UI_LobbyMain::Instance->StepBehindScreen();
}

// Through the close button, so that what follows its clicks learns of either way out.
void UI_NotAvailable::PressClose() {
    const Ref<SceneObject> close = Object().FindDescendant("ButtonClose");
    const Ref<Button> button = close ? close->GetComponent<Button>() : nullptr;
    if (button)
        button->OnClick();
    else
        Close();
}

void UI_NotAvailable::Close() {
    JSoundMgr::Instance()->PlayButtonClick();
    Object().SetActive(false);
    if (coversLobby) UI_LobbyMain::Instance->ReturnFromScreen();
}
