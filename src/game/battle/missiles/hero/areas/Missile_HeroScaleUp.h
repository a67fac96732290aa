// A whirlwind that swells as it drifts, through walls, and strikes everyone in it once a period.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/hero/bases/SeekingMissile.h"

class Missile_HeroScaleUp : public SeekingMissile {
public:
    float OrgScale = 1, MaxScale = 2, CurScale = 0;
    float DeltaScale = 1; // a second
    float DamagePeriod = 0.5f;
    int MaxTarget = 0; // in its whole life; 0 is no limit
    DamagePeriods PenetrationDic;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override {
        return CanHit() && PenetrationDic.Admits(obj.Idx, MaxTarget);
    }
    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

private:
    void Move() override;
    bool IsCloseToTarget() const override { return EndTracingDistance > 0 && SeekingMissile::IsCloseToTarget(); }

    void UpdateScale();
};
