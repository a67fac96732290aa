/*
 * Flies a shot on through its victims and decides by record who may be hurt again. Collide does
 * not end the flight; it notes the victim, starts its damage period if periods are used, and may
 * halt the shot by setting MultiSpeed to 0 for a while.
 */
#include "game/battle/missiles/enemy/shots/Missile_MultiHit.h"

#include "engine/scene/Reflect.h"

COMPONENT(Missile_MultiHit, Missile, ReflectCountBundle, IsStoppedWithPenetration, TimeStoppedWithPenetration,
          AllowDamagePeriod, DamagePeriod)

void Missile_MultiHit::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    ReflectCount = ReflectCountBundle;
    PenetrationDic.Clear();
    MultiSpeed = 1;
}

void Missile_MultiHit::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    if (IsWaitingToMove()) return;
    Spin();
    // The periods run down only in frames that get this far, not while the shot is still waiting
    // to move.
    PenetrationDic.CountDown();
    JObject::Move(StepSpeed() * MultiSpeed);
    EndAtAliveTime();
}

bool Missile_MultiHit::IsCollidable(const JObject& obj) const {
    // With periods the base test is bypassed: a victim hit at 0 seconds can be hit again after
    // 0.5, the default period.
    return AllowDamagePeriod ? CanHit() && !PenetrationDic.IsRunning(obj.Idx) : Missile::IsCollidable(obj);
}

void Missile_MultiHit::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    if (AllowDamagePeriod) PenetrationDic.Set(obj.Idx, DamagePeriod);
    if (IsStoppedWithPenetration) StartRoutine(StopWithPenetration(TimeStoppedWithPenetration));
}

Routine Missile_MultiHit::StopWithPenetration(float seconds) {
    MultiSpeed = 0;
    co_await Seconds(seconds);
    MultiSpeed = 1;
}
