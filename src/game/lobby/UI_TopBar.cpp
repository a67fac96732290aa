/*
 * Each update here does nothing but pass its name to NotBuilt.
 */
#include "game/lobby/UI_TopBar.h"

#include "base/NotBuilt.h"

void UI_TopBar::UpdateValues() {
    NotBuilt("UI_TopBar::UpdateValues");
}

void UI_TopBar::UpdateWithAniForced(BuyType type) {
    NotBuilt("UI_TopBar::UpdateWithAniForced");
}
