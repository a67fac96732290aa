// Grants the hero its barrier.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_HeroBarrier : public Missile {
public:
    float Duration = 0;

private:
    void Move() override;
};
