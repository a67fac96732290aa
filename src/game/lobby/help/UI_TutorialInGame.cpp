/*
 * Registers the caption component, whose Init only calls NotBuilt with its own name.
 */
#include "game/lobby/help/UI_TutorialInGame.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_TutorialInGame, Component)

void UI_TutorialInGame::Init(int) {
    NotBuilt("UI_TutorialInGame::Init");
}
