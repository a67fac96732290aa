/*
 * Sits on its target each frame, and ends when the target dies or AliveTime passes. Damage needs
 * the target in the hit list, an open hit window and a damageTimer that has run out.
 */
#include "game/battle/missiles/enemy/areas/Missile_Tracer.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_Tracer, Missile, StartTime, EndTime, DamagePeriod)

void Missile_Tracer::OnCreate() {
    Missile::OnCreate();
    IsEnable = false;
}

void Missile_Tracer::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    IsEnable = false;
    damageTimer.Clear();
}

void Missile_Tracer::SetTarget(const Ref<JEnemy>& target) {
    Target = target;
    // IsCollidable asks HasHit, so this entry is what lets the target be hurt.
    AddHittedObj(*target);
}

void Missile_Tracer::Move() {
    if (state.IsFirstFrame()) {
        // Rounded down: a Power of 15 with a PowerMulti of 1.5 gives 22.
        Power = FloorToInt64(PowerMulti * float(Power));
        PlayFireSound();
    }
    UpdateHitWindow(StartTime, EndTime);
    damageTimer.CountDown();
    if (!UpdatePos() || HasReached(AliveTime)) CheckParentAndDestroy();
}

bool Missile_Tracer::UpdatePos() {
    if (!Target || !Target->IsAlive()) return false;
    SetPosition(Targeting::AimPoint(*Target));
    return true;
}
