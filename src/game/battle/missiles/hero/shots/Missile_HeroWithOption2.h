// A main shot that moves once a frame at its plain speed, and remembers its victims across bounces.
#pragma once

#include "game/battle/missiles/hero/bases/OptionShot.h"

class Missile_HeroWithOption2 : public OptionShot {
private:
    void Move() override;
};
