// A bolt that strikes its target from above.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_HeroThunderBolt : public Missile {
public:
    void InitWithStart();
};
