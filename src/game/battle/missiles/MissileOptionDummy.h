// A launcher that ends as soon as none of its missiles is shown, for attacks in which some may never be released.
#pragma once

#include "game/battle/missiles/MissileOption.h"

class MissileOptionDummy : public MissileOption {
public:
    void CheckDestroy(Missile& child, bool IsForcedDisableEndAttack) override;
};
