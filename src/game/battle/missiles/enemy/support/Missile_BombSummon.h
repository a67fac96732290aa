// An egg thrown to a free tile near its owner, where the summoned creatures hatch.
#pragma once

#include "game/battle/missiles/enemy/shots/Throw.h"
#include "game/battle/missiles/enemy/support/Missile_Summon.h"

class Missile_BombSummon : public Missile_Summon, public Throw {
public:
    int MaxMissileDistance = 6; // in tiles

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }

    void SetTargetPos();
    void CalcJumpPower();

private:
    void OnCreate() override;
    void Move() override;
    void Collision() override;
};
