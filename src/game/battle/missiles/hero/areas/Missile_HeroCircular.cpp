#include "game/battle/missiles/hero/areas/Missile_HeroCircular.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/JEnemy.h"

COMPONENT(Missile_HeroCircular, OrbitingMissile, LimitMaxHit)

void Missile_HeroCircular::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    OrbitingMissile::Init(target, parent);
    PenetrationDic.Clear();
    CurHitCount = 0;
}

void Missile_HeroCircular::Move() {
    PenetrationDic.CountDown();
    OrbitingMissile::Move();
}

void Missile_HeroCircular::UpdatePosition() {
    SetPosition(Parent->GetPos(true) + OffsetFromParent);
}

void Missile_HeroCircular::UpdateRotation() {
    RotateAround(ParentMissile ? ParentMissile->Position() : Parent->GetPos(true), CurAngle);
}

void Missile_HeroCircular::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    PenetrationDic.Set(obj.Idx, DamagePeriod);
    if (++CurHitCount == LimitMaxHit) CheckParentAndDestroy();
}
