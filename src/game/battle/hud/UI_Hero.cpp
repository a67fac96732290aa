/*
 * Registers UI_Hero on top of UI_Enemy, whose fields it shares.
 */
#include "game/battle/hud/UI_Hero.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Hero, UI_Enemy)

void UI_Hero::ShowLevelUpMessage(int) {
    NotBuilt("UI_Hero::ShowLevelUpMessage");
}
