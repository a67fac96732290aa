/*
 * Moves the missile forward along Dir by Reach on its first frame, and ends it without a sound if
 * the way or the landing point is barred. Otherwise it stays there while its window and alive time
 * run.
 */
#include "game/battle/missiles/hero/areas/Missile_HeroAnimationChain.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/flow/world/GameMap.h"

COMPONENT(Missile_HeroAnimationChain, WindowedMissile, ChainIndex, ChainOffset)

void Missile_HeroAnimationChain::Move() {
    if (state.IsFirstFrame()) {
        CheckParentWithStart();
        if (!TakePlace()) return CheckParentAndDestroy();
        PlayFireSound();
    }
    UpdateWindow();
    EndAtAliveTime();
}

bool Missile_HeroAnimationChain::TakePlace() {
    // The ray starts from the position before the move; cast afterwards, it would test the stretch
    // beyond.
    if (!IsEnableToFire()) return false;
    SetPosition(Position() + Vec3(Dir * Reach()));
    // The ray tested the way, and this asks the map about the end point.
    return !IsOnNoVisitable();
}

bool Missile_HeroAnimationChain::IsEnableToFire() const {
    return !Physics::RayCast(Position().XY(), Dir, Reach(), MaskOf(Entity::GameConstant::LayerNoVisitable));
}

bool Missile_HeroAnimationChain::IsOnNoVisitable() const {
    return GameMap::Instance->IsNoVisitablePos(Position());
}

bool Missile_HeroAnimationChain::IsCollidable(const JObject& obj) const {
    return IsFirstVictim(obj) && !PenetrationDic.IsRunning(obj.Idx) && CanHit();
}
