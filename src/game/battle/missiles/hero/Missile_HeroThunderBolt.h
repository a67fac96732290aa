// A bolt that falls on the enemy that its launcher's manager deals it, and may pass a chain of lightning on from there.
#pragma once

#include "game/battle/missiles/hero/bases/WindowedMissile.h"

class Missile_LightningChain;
class Missile_ManagerTarget;

class Missile_HeroThunderBolt : public WindowedMissile {
public:
    Ref<Missile_ManagerTarget> ManagerMissile;
    Ref<Missile_LightningChain> ChainMissile;
    Ref<SceneObject> EffectBolt;
    bool GetTargetWithStart = false; // asks the manager by itself
    bool TracingTarget = false;
    bool HitToOneTarget = false; // and then whatever the window says

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    // Takes its target from the manager.
    void InitWithStart() override;
    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override { damageTimer.Extend(DamagePeriod); }

private:
    void Move() override;

    // False when it has nobody to fall on.
    bool Fall();
    void SetNext();
};
