// A spark that latches onto the first enemy that it hits, on a chain from the hero, until time or the chain runs out.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/hero/bases/SeekingMissile.h"

class Missile_HeroSparkChain : public SeekingMissile {
public:
    float SpeedDecTime = 1; // how long it holds on
    float DamagePeriod = 0.5f;
    float MaxDistance = 5;
    Ref<SceneObject> EffectChain, EffectStartPoint;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Move() override;

    // Rides on its victim; false when it lets go.
    bool UpdateDecSpeed();
    void ShowChain(bool isShown);

    bool StartDecSpeed = false;
    DamagePause damageTimer;
    float DecTimer = 0, CurSpeed = 0;
    Vec3 ChainOffsetWithTarget;
};
