// Heals once: its owner, the nearest enemy, or all the enemies around it.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Heal : public Missile {
public:
    int HealPower = 0; // in percent of the patient's full health
    bool HealSelf = false, HealOne = false;
    float HealRange = 0;

    Ref<JEnemy> GetTarget(float range);
    std::vector<Ref<JEnemy>> GetTargets(float range);
    static bool IsEnableHealTarget(const Ref<JEnemy>& enemy);

private:
    void Move() override;

    std::vector<Ref<JEnemy>> Patients();
};
