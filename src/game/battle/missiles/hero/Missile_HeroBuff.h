// A missile that raises the hero's stats for as long as it lives.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_HeroBuff : public Missile {
public:
    // In percent.
    int ValuePowerUp = 0;
    float ValueSpeedUp = 0;
    bool IsFever = false;
};
