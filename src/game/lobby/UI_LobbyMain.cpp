#include "game/lobby/UI_LobbyMain.h"

#include "base/NotBuilt.h"

bool UI_LobbyMain::IsShowPromotion(int64_t& lastAt) {
    NotBuilt("UI_LobbyMain::IsShowPromotion");
    return false;
}
