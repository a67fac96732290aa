// What the two charges share: the missile carries the damage of one contact while it drives its owner forward, and
// perhaps back to where it stood. Its launcher must be a melee one, so that it travels with the owner.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Rush : public Missile {
public:
    // Times in the move state.
    float MovingStartTime = 0.3f, MovingEndTime = 0.65f;
    float EnableCollisionTime = 0.3f, DisableCollisionTime = 0.65f;
    bool Rollback = false;
    float RollbackStartTime = 1, RollbackSpeed = 1;
    bool TracingTarget = false;
    float TracingPeriod = 1;
    bool StopAttackWithMapEdge = false;
    std::vector<Ref<Missile>> CollisionMissiles;
    bool CollisionMissilesSettedWithRandom = false;
    bool StopMoving = false; // the charge is over

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override { return CanHit(); }
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }
    void CollideBlock(Block& block) override;
    void OnTriggerStay(Collider& other) override;
    // Gives up against the edge of the map.
    virtual void StopAttack();

protected:
    Missile_Rush() = default;

    virtual void UpdateTracing() = 0;
    virtual float ChargeSpeed() = 0;

    // One frame of the charge. True when it is over and the missile's time is too.
    bool UpdateCharge();
    // Counts this frame towards the next turn to the target.
    void TraceTarget();
    float SpeedToReachTarget() const;
    void ShowCollisionMissiles();

private:
    void DriveOwner();
    void RunBack();

    Vec3 startPos; // the owner's
    float latestDistance = 0;
    float TriggerTimer = 0, TracingPeriodTimer = 0;
};
