// The bar over the hero's head.
#pragma once

#include "game/battle/hud/UI_Enemy.h"

class UI_Hero : public UI_Enemy {
public:
    void ShowLevelUpMessage(int lv);
};
