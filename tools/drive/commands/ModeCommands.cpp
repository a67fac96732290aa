/*
 * Opens one of the game's mode screens by name, straight from its template and without the taps
 * that lead there. OpenModeScreen picks the branch: most screens are made under UI_Root and then
 * initialised, while the boss pages first need their kind of fight set in BossBattleData. An
 * unknown name fails the command. Screens opened earlier are not closed here.
 */
#include "base/text/Format.h"
#include "drive/Command.h"
#include "engine/templates/Templates.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/abyss/UI_Abyss.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/chapter/UI_Chapter.h"
#include "game/modes/infinite/UI_Infinite.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/modes/BossBattleData.h"
#include "game/ui/UI_Root.h"
#include "game/ui/topbar/UI_TopBar.h"

namespace {

// Returns the copy with its own type, so that the caller can go on to its Init, which this does
// not call.
template <class Screen>
Ref<Screen> Make(const std::string& name) {
    return Instantiate(Templates::Load<Screen>("UI/Mode/" + name), UI_Root::Root);
}

// As the mode select page opens them, with the kind of fight that each starts.
void OpenBossPage(const std::string& name) {
    constexpr std::pair<const char*, BossMode> Kinds[] = {{"elite", BossMode::elite},
                                                          {"double", BossMode::double_mode},
                                                          {"world", BossMode::world},
                                                          {"miracle", BossMode::miracle}};
    // The mode is stored before the page is created, so it already holds when the page starts up.
    // A name outside the table would leave the previous mode in place; the only caller passes just
    // these four.
    for (const auto& [kind, mode] : Kinds)
        if (name == kind) BossBattleData::Instance->CurBossMode = mode;
    Instantiate(Templates::Load("UI/Mode/boss_" + name), UI_Root::Root);
}

// As a screen over the lobby opens.
void OpenBossBattles() {
    // The check lets the command work in a scene without the lobby too.
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(false);
    UI_TopBar::SetSimpleModeAndLastSibling(true);
    Make<UI_BossBattle>("boss_battle")->Init();
}

void OpenModeScreen(Driver& driver, const ScriptLine& line) {
    const std::string name = line.Text(0);
    // Both names load the same template, and the comparison becomes the argument of Init: false
    // for chapter, true for chapter-opening. The abyss does likewise.
    if (name == "chapter" || name == "chapter-opening")
        Make<UI_Chapter>("chapter")->Init(name != "chapter");
    else if (name == "abyss" || name == "abyss-opening")
        Make<UI_Abyss>("abyss")->Init(name != "abyss");
    else if (name == "infinite" || name == "dimension")
        Make<UI_Infinite>(name)->Init(false);
    else if (name == "elite" || name == "double" || name == "world" || name == "miracle")
        OpenBossPage(name);
    else if (name == "bosses")
        OpenBossBattles();
    else if (name == "select")
        Make<UI_PageModeSelect>("mode_select")->Init();
    else
        Fail("there is no mode screen {0}", name);
    // Gives the screen a second and a half of game time before the script goes on.
    driver.RunSeconds(1.5f);
}

} // namespace

DRIVER_COMMAND("mode-screen", "NAME", 1, 1, OpenModeScreen);
