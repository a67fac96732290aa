// A charge at a set speed along the missile's aim. It can fire one launcher on the way and another when it strikes.
#pragma once

#include "game/battle/missiles/enemy/moves/Missile_Rush.h"

class Missile_Bodyblow : public Missile_Rush {
public:
    bool ReachTargetInMovingTime = false;
    float TracingStartTime = 0, TracingEndTime = 99; // from the start of the movement

    bool UseAppendedMissile = false;
    Ref<MissileOption> ResAppendedMissile;
    float AppendedMissilePowerMulti = 1, AppendedMissileDelay = 0;

    bool RunMissileWithCollision = false;
    Ref<MissileOption> MissileRunWithCollisionRes;
    int FireMissilePowerIdx = 0; // which of the owner's powers, from 1

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;
    void StopAttack() override;

private:
    void Move() override;
    void UpdateTracing() override;
    float ChargeSpeed() override { return StepSpeed(); }

    void UpdateAppendedMissile();

    float TracingTimer = 0;
    bool FireAppendedMissile = false, RanMissileWithCollision = false;
};
