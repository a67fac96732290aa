// A charge along the owner's aim, as fast as it takes to reach the target within its time.
#pragma once

#include "game/battle/missiles/enemy/moves/Missile_Rush.h"

class Missile_SpeedBodyblow : public Missile_Rush {
public:
    void StopAttack() override;

private:
    void Move() override;
    void UpdateTracing() override;
    float ChargeSpeed() override { return Speed; }
};
