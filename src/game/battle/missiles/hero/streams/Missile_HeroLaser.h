// The hero's beam: it hurts each enemy in it once a damage period, and beams that hit in quick succession grow
// stronger.
#pragma once

#include "game/battle/missiles/Beam.h"
#include "game/battle/missiles/DamagePeriods.h"

class Missile_HeroLaser : public Beam {
public:
    float DamagePeriod = 0.5f;
    int MaxTarget = 0; // 0 is no limit
    // Beams that hit in quick succession grow stronger, by the owner's support counter.
    bool HasHitBuff = false;
    float MultiHitBuffPower = 0, HitBuffAliveTime = 0;
    int HitBuffLimitCount = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override {
        return CanHit() && PenetrationDic.Admits(obj.Idx, MaxTarget);
    }
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Move() override;

    void Open();

    DamagePeriods PenetrationDic;
    bool AddedBuff = false;
};
