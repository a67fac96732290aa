// Circles its owner, or stays on a parent missile, through walls and all, and strikes each victim once a period until
// it wears out.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/OrbitingMissile.h"

class Missile_Circular : public OrbitingMissile {
public:
    int LimitMaxHit = 30, CurHitCount = 0; // a limit below 1 is none
    DamagePeriods PenetrationDic;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override { return !PenetrationDic.IsRunning(obj.Idx) && CanHit(); }
    void Collide(JObject& obj, int64_t damage) override;

protected:
    void Move() override;
    // Back to the orbit's start, from which UpdateRotation swings it to its angle: on the parent missile if there is
    // one.
    void UpdatePosition() override;
    void UpdateRotation() override;
};
