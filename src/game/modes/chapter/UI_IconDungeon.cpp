/*
 * Sets up a node of the map and takes it from a tap to its battle. Init chooses the look and wires
 * the button when the node is enabled and not yet cleared. A tap that passes the wings check
 * reaches StartGame, which sends the request and enters the battle from the reply. Whether the
 * animation is enabled also marks the node as still playable, and Deselect relies on that.
 */
#include "game/modes/chapter/UI_IconDungeon.h"

#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/modes/ModeScreens.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_IconDungeon, Component, AniDungeon, ButtonDungeon, Selected, Enable, Disable, Cleared, OPTIONAL(ObjDia))

namespace {

constexpr int Wings = JDungeonData::ENERGY_PER_PLAYING_ONCE;

} // namespace

void UI_IconDungeon::Init(int idx, bool enable, bool cleared, ::DungeonType dungeonType) {
    Idx = idx;
    DungeonType = dungeonType;
    IsCleared = cleared;
    AniDungeon->SetEnabled(enable);
    ShowEnabled(enable || cleared);
    Selected->SetActive(false);
    Cleared->SetActive(false);
    if (ObjDia) ObjDia->SetActive(false);
    // The listener is added without removing an earlier one, so a playable node should go through
    // Init once.
    if (!enable || cleared) return;
    ButtonDungeon->OnClick.Add(ModeScreens::Clicking({this, [this] {
                                                          if (ModeScreens::HasWings(Wings)) StartGame();
                                                      }}));
}

void UI_IconDungeon::ShowEnabled(bool enabled) {
    Enable->SetActive(enabled);
    Disable->SetActive(!enabled);
}

void UI_IconDungeon::StartGame() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->PlayDungeon, 0.4f);
    Selected->SetActive(true);
    AniDungeon->SetEnabled(false);
    Enable->SetLocalScale(1);
    // The run starts with the full health that the top bar shows once the answer is in.
    const auto fullHealth = [] {
        UI_TopBar::UpdateValues();
        return UI_TopBar::Instance->CurMaxHp;
    };
    Common::JNet::StartGame(
        Wings, Idx, {this, [this, fullHealth](const Value& reply) { JGamePlay::EnterBattle(Idx, &reply, fullHealth); }},
        {});
}

void UI_IconDungeon::Deselect() {
    // StartGame has already switched the animation off, so the chosen node keeps its look here.
    // IsCleared covers a node set up as both enabled and cleared.
    if (!AniDungeon->IsEnabled() || IsCleared) return;
    AniDungeon->SetEnabled(false);
    ShowEnabled(false);
}
