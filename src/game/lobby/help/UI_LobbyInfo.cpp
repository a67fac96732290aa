#include "game/lobby/help/UI_LobbyInfo.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_LobbyInfo, Component)

void UI_LobbyInfo::Init(InfoIndex) {
    NotBuilt("UI_LobbyInfo::Init");
}
