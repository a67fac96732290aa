// A shot that follows its target for a while, and may stick to it.
#pragma once

#include "game/battle/missiles/Homing.h"
#include "game/battle/missiles/Missile.h"

class Missile_Guided : public Missile, public Homing {
public:
    bool IsHardStocker = false, IsHardStockerMode = false; // it sticks; it is stuck
    Vec3 OffsetFromStocker;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;

    // Whether the target can be followed.
    bool GetTargetStat() const;
    void UpdateTarget();
    void UpdateDir();

protected:
    void Move() override;

private:
    void Home();
};
