/*
 * Rebuilds the orbit each frame: UpdatePosition sets the starting point, and UpdateRotation swings
 * the missile from it by CurAngle.
 */
#include "game/battle/missiles/OrbitingMissile.h"

#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(OrbitingMissile, Missile, OffsetFromParent, InitAngle, DeltaAngle, DamagePeriod, OPTIONAL(SpineAnimation))

void OrbitingMissile::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    PlayIdle(SpineAnimation);
    CurAngle = InitAngle;
}

void OrbitingMissile::Move() {
    if (state.IsFirstFrame()) PlayFireSound();
    UpdatePosition();
    CurAngle += DeltaAngle * Time::Delta;
    // One subtraction is enough while a frame turns less than a full circle; 180 a second at 0.02
    // seconds is 3.6.
    if (CurAngle >= 360) CurAngle -= 360;
    UpdateRotation();
    if (MyTimer >= AliveTime) CheckParentAndDestroy();
}
