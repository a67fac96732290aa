#pragma once

#include "game/framework/Singleton.h"
#include "game/shop/BuyType.h"

// The strip at the top of the lobby, with the player's name, level, wings and currencies.
class UI_TopBar : public Singleton<UI_TopBar> {
public:
    Ref<SceneObject> ObjMail, ObjHelp;
    // Holds the wings' refill countdown still.
    bool PauseStaminaUpdate = false;

    void UpdateValues();
    static void UpdateWithAniForced(BuyType type);
};
