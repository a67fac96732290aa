// A blade that circles the hero and wears out after so many strikes.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/hero/bases/OrbitingMissile.h"

class Missile_HeroCircular : public OrbitingMissile {
public:
    int LimitMaxHit = 30; // 0 is no limit
    int CurHitCount = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override { return CanHit() && !PenetrationDic.IsRunning(obj.Idx); }
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Move() override;
    void UpdatePosition() override;
    void UpdateRotation() override;

    DamagePeriods PenetrationDic;
};
