// One link of a chain of lightning. It waits hidden until the missile before it, its ParentMissile, hands over; then it
// sits on an enemy not yet struck, hurts it once a period, and hands over to the next link.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_ManagerTarget;

class Missile_LightningChain : public Missile {
public:
    float DamagePeriod = 0.5f;
    float ChainRange = 3;
    Ref<SceneObject> EffectChain;
    Ref<Missile_ManagerTarget> ManagerMissile;
    Ref<Missile_LightningChain> ChainMissile;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override { return HasHit(obj) && IsEnable && !damageTimer.IsRunning(); }
    void Collide(JObject& obj, int64_t damage) override { damageTimer.Start(DamagePeriod); }

    // Starts on the enemy nearest to a point. With nobody in range, the chain ends here.
    void TakeOver(Vec3 from, Missile_ManagerTarget& manager);
    Ref<JEnemy> GetTarget(float range, Vec3 basePos, std::vector<std::string> excepts);
    void UpdatePos();
    // Ends this link and those after it.
    void DestroyChain();

private:
    void Move() override;

    void SetNext();

    DamagePause damageTimer;
};
