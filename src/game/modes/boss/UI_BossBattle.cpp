/*
 * Runs the boss-battle screen as a set of tabbed pages. Init wires the buttons, prepares the pages
 * and opens the main tab; after that ChagePanel switches tabs and RefreshBossBattlePanel redraws
 * the current one. The current and previous tab indices are the shared state: the title, the close
 * button and SetStartInfo all go by the current one.
 */
#include "game/modes/boss/UI_BossBattle.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/UI_PageBossElite.h"
#include "game/player/modes/BossBattleData.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_BossBattle, Component, ButtonClose, ButtonStart, ButtonHelp, TextTransTitle, ObjPanelList, METHOD(Init),
          METHOD(RefreshBossBattlePanel), METHOD(SetStartInfo))

using namespace ModeScreens;

namespace {

constexpr const char* Titles[] = {"보스전", "엘리트", "더블", "성역", "보스전 상점"}; // by tab

} // namespace

void UI_BossBattle::Init() {
    InitButtonCallback();
    InitTransText();
    InitBossBattlePanel();
    ChagePanel(Main);
}

void UI_BossBattle::InitBossBattlePanel() {
    for (int i = 0; i < Count(ObjPanelList); ++i)
        ObjPanelList[i]->InitPanel();
    // Set only after the pages are prepared, because OnShow refreshes them as soon as this is
    // true.
    IsInit = true;
}

void UI_BossBattle::ShowOnly(int index) {
    // Everything is hidden first, so the page shown before needs no tracking here.
    for (int i = 0; i < Count(ObjPanelList); ++i)
        ObjPanelList[i]->Object().SetActive(false);
    const Ref<UI_PageBossBattle> page = At(ObjPanelList, index);
    page->Object().SetActive(true);
    page->RefreshPanel();
}

// The page is refreshed before the indices move, so a RefreshPanel that reads
// CurrentBossBattlePanelIndex still sees the old tab. The title is written last because it depends
// on the new index.
void UI_BossBattle::ChagePanel(int index) {
    ShowOnly(index);
    PrevBossBattlePanelIndex = CurrentBossBattlePanelIndex;
    CurrentBossBattlePanelIndex = index;
    InitTransText();
}

void UI_BossBattle::RefreshBossBattlePanel() {
    // Unequal indices mean that the tab has changed since the last refresh. After going from Main
    // to Elite they are 0 and 1, so the first refresh hides all pages and sets both to 1; later
    // refreshes skip the hiding.
    if (CurrentBossBattlePanelIndex != PrevBossBattlePanelIndex) {
        for (int i = 0; i < Count(ObjPanelList); ++i)
            ObjPanelList[i]->Object().SetActive(false);
        PrevBossBattlePanelIndex = CurrentBossBattlePanelIndex;
    }
    const Ref<UI_PageBossBattle> page = At(ObjPanelList, CurrentBossBattlePanelIndex);
    page->Object().SetActive(true);
    page->RefreshPanel();
}

void UI_BossBattle::SetStartInfo(const std::string& eid) {
    // An index outside the page list is ignored, and so is a tab whose page has no
    // UI_PageBossElite.
    if (CurrentBossBattlePanelIndex < 0 || CurrentBossBattlePanelIndex >= Count(ObjPanelList)) return;
    if (const Ref<UI_PageBossElite> elite = ObjPanelList[CurrentBossBattlePanelIndex]->GetComponent<UI_PageBossElite>())
        elite->SetStartInfo(eid);
}

void UI_BossBattle::InitTransText() {
    // An index without a title leaves the old text standing.
    if (CurrentBossBattlePanelIndex >= 0 && CurrentBossBattlePanelIndex < int(std::size(Titles)))
        TextTransTitle->SetText(OrvikTrans::Str(Titles[CurrentBossBattlePanelIndex]));
}

void UI_BossBattle::InitButtonCallback() {
    ButtonClose->OnClick.Add(Clicking({this, [this] {
                                           if (CurrentBossBattlePanelIndex != Main) {
                                               // ButtonStart passes this mode on to the lobby, so
                                               // leaving a tab clears the choice made there.
                                               BossBattleData::Instance->CurBossMode = BossMode::none;
                                               return ChagePanel(Main);
                                           }
                                           Object().SetActive(false);
                                           UI_LobbyMain::Instance->SetActiveLobby(true);
                                       }}));
    ButtonStart->OnClick.Add(Clicking({this, [] {
                                           UI_LobbyMain::Instance->StartBossBattleGame(
                                               BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE,
                                               int(BossBattleData::Instance->CurBossMode));
                                       }}));
}

void UI_BossBattle::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_bossbattle", ButtonClose);
}

void UI_BossBattle::OnShow() {
    // Before Init the pages are not prepared, so there is nothing to refresh. Afterwards hidden
    // pages are refreshed too, not just the current one.
    if (IsInit)
        for (int i = 0; i < Count(ObjPanelList); ++i)
            ObjPanelList[i]->RefreshPanel();
}

void UI_BossBattle::OnHide() {
    UI_TopBar::UpdateValues();
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
}
