/*
 * Stays where it began, or on its target with TracingTarget, until its time is up or enough
 * victims are listed.
 */
#include "game/battle/missiles/enemy/areas/Missile_Splash.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_Splash, Missile, TracingTarget, LimitedTargetCount)

void Missile_Splash::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    collided_idxes.clear();
}

// Call it after Init, which empties collided_idxes.
void Missile_Splash::Spare(const JObject& obj) {
    AddCollidedIdx(obj.Idx);
    AddHittedObj(obj);
}

void Missile_Splash::Move() {
    if (state.IsFirstFrame()) Begin();
    if (TracingTarget && Target) SetPosition(Targeting::AimPoint(*Target));
    EndAtAliveTime();
}

void Missile_Splash::Collide(JObject& obj, int64_t damage) {
    AddHittedObj(obj);
    // The whole hit list counts, spared victims too: with a limit of 3 and one spared, the second
    // real hit ends it.
    if (LimitedTargetCount > 0 && Count(HittedIdxes) >= LimitedTargetCount) IsCollided = true;
}
