// Raises its owner's power and defence for as long as it lasts, however it ends.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Buff : public Missile {
public:
    int AdderPower = 0, AdderDef = 0;
    bool BuffOnWorking = false;

    void EndBuff() override;

private:
    void OnHide() override { EndBuff(); }
    void Move() override;

    void SetWorking(bool isOn);
};
