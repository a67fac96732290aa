/*
 * Circles a parent missile or its owner, striking as it goes and pausing per victim, until its
 * time or its hits run out.
 */
#include "game/battle/missiles/enemy/areas/Missile_Circular.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_Circular, OrbitingMissile, LimitMaxHit)

void Missile_Circular::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    OrbitingMissile::Init(target, parent);
    PenetrationDic.Clear();
    CurHitCount = 0;
}

void Missile_Circular::Move() {
    PenetrationDic.CountDown();
    OrbitingMissile::Move();
}

void Missile_Circular::UpdatePosition() {
    SetPosition(ParentMissile ? ParentMissile->Position() : Parent->GetPos(true) + OffsetFromParent);
}

void Missile_Circular::UpdateRotation() {
    // UpdatePosition has just undone the last swing, so the whole CurAngle is applied, not a step.
    // Around a parent missile there is no arm, and it turns on the spot.
    RotateAround(ParentMissile ? ParentMissile->Position() : Parent->GetPos(true), CurAngle);
}

void Missile_Circular::Collide(JObject& obj, int64_t damage) {
    ++CurHitCount;
    RecordHitOnce(obj);
    PenetrationDic.Set(obj.Idx, DamagePeriod);
    // Hits count, not victims: with 3, three hits on one enemy end it. Zero means no limit.
    if (LimitMaxHit > 0 && CurHitCount == LimitMaxHit) {
        // Others that it touches in the same step must not end it a second time.
        IsCollided = true;
        CheckParentAndDestroy();
    }
}
