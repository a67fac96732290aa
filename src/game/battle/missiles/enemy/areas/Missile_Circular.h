// Circles its owner through walls and all, and strikes each victim once a period.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_Circular : public Missile {
public:
    Vec3 OffsetFromParent{0, 1.5f, 0};
    float InitAngle = 0, DeltaAngle = 180, CurAngle = 0;
    float DamagePeriod = 0.5f;
    int LimitMaxHit = 30, CurHitCount = 0; // a limit below 1 is none
    DamagePeriods PenetrationDic;
    Ref<Skeleton> SpineAnimation;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override { return !PenetrationDic.IsRunning(obj.Idx) && CanHit(); }
    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

protected:
    void Move() override;

    // The parent missile if there is one, and otherwise the owner.
    virtual Vec3 OrbitCenter() const;
    // Back to the orbit's start, from which UpdateRotation swings it to its angle.
    virtual void UpdatePosition();
    virtual void UpdateRotation();
};
