/*
 * Gives the boss-battle pages their common start-up and closing behaviour. OnStart writes the
 * texts, then wires the buttons, both through virtual methods that a page can override. PressClose
 * runs the same handlers as a click on the close button.
 */
#include "game/modes/boss/UI_PageBossBattle.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_PageBossBattle, Component, OPTIONAL(ResWarningAnimation), OPTIONAL(TextTransTitle), OPTIONAL(ButtonClose),
          OPTIONAL(ButtonHelp))

using namespace ModeScreens;

void UI_PageBossBattle::OnStart() {
    InitTransText();
    InitButtonCallback();
}

void UI_PageBossBattle::InitButtonCallback() {
    if (ButtonClose)
        ButtonClose->OnClick.Add(Clicking({this, [this] {
                                               Object().SetActive(false);
                                               // The page hides itself even when no mode select
                                               // page exists to return to.
                                               if (UI_PageModeSelect::Instance)
                                                   UI_PageModeSelect::Instance->SetActiveThis(true);
                                           }}));
    if (ButtonHelp) ButtonHelp->OnClick.Add([] { OpenLobbyInfo(InfoIndex::BOSS_BATTLE, UI_Root::Root); });
}

void UI_PageBossBattle::PressClose() {
    // A page with its own button uses that; otherwise the screen's button is pressed, and with
    // neither nothing happens.
    if (ButtonClose)
        ButtonClose->OnClick();
    else if (UI_BossBattle::Instance)
        UI_BossBattle::Instance->ButtonClose->OnClick();
}
