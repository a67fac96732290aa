// A missile that circles its owner, through any wall, until its time since launch is up.
#pragma once

#include "game/battle/missiles/Missile.h"

class OrbitingMissile : public Missile {
public:
    Vec3 OffsetFromParent{0, 1.5f, 0};
    float InitAngle = 0, CurAngle = 0;
    float DeltaAngle = 180; // a second
    float DamagePeriod = 0.5f;
    Ref<Skeleton> SpineAnimation;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

protected:
    void Move() override;
    virtual void UpdatePosition() {}
    // Swings it from there to its present angle.
    virtual void UpdateRotation() {}
};
