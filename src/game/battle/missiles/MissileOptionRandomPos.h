// A launcher that scatters missiles over the ground around the target. They need DependOnMissileOption to stay there.
#pragma once

#include "game/battle/missiles/MissileOption.h"

class MissileOptionRandomPos : public MissileOption {
public:
    // An effect goes where the missile of the same index does.
    std::vector<Ref<Missile>> Missiles, Effects;
    int RandomRange = 5; // in cells
    bool BasePosIsParent = false;

    void Init(const Ref<JEnemy>& parent) override;
    void UpdateMissilePoses();

private:
    void OnUpdate() override { AdvanceTimer(); }
};
