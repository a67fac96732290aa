#include "game/battle/missiles/enemy/areas/Missile_Circular.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/battle/entities/JEnemy.h"

COMPONENT(Missile_Circular, Missile, OffsetFromParent, InitAngle, DeltaAngle, DamagePeriod, LimitMaxHit,
          OPTIONAL(SpineAnimation))

void Missile_Circular::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    PlayIdle(SpineAnimation);
    PenetrationDic.Clear();
    CurHitCount = 0;
    CurAngle = InitAngle;
}

void Missile_Circular::Move() {
    if (state.IsFirstFrame()) PlayFireSound();
    UpdatePosition();
    UpdateRotation();
    PenetrationDic.CountDown();
    if (MyTimer >= AliveTime) CheckParentAndDestroy();
}

Vec3 Missile_Circular::OrbitCenter() const {
    return ParentMissile ? ParentMissile->Position() : Parent->GetPos(true);
}

void Missile_Circular::UpdatePosition() {
    SetPosition(ParentMissile ? OrbitCenter() : OrbitCenter() + OffsetFromParent);
}

void Missile_Circular::UpdateRotation() {
    CurAngle += DeltaAngle * Time::Delta;
    if (CurAngle >= 360) CurAngle -= 360;
    RotateAround(OrbitCenter(), CurAngle);
}

void Missile_Circular::Collide(JObject& obj, int64_t damage) {
    ++CurHitCount;
    RecordHitOnce(obj);
    PenetrationDic.Set(obj.Idx, DamagePeriod);
    if (LimitMaxHit > 0 && CurHitCount == LimitMaxHit) {
        // Others that it touches in the same step must not end it a second time.
        IsCollided = true;
        CheckParentAndDestroy();
    }
}
