#include "game/lobby/UI_LobbyMain.h"

#include "base/NotBuilt.h"

bool UI_LobbyMain::IsShowPromotion(int64_t& lastAt) {
    NotBuilt("UI_LobbyMain::IsShowPromotion");
    return false;
}

void UI_LobbyMain::InitButtonCallbackDungeon() {
    NotBuilt("UI_LobbyMain::InitButtonCallbackDungeon");
}

Ref<SceneObject> UI_LobbyMain::OpenCostumeSelect(bool isGetItem, int rewardIdx) {
    NotBuilt("UI_LobbyMain::OpenCostumeSelect");
    return nullptr;
}
