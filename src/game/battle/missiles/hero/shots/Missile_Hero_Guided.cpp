/*
 * Looks, turns and then steps: Move runs UpdateGuided before FlyOn, so the shot flies along its
 * newest heading. The target is refreshed only when TakeLook allows it, while the turning goes on
 * between looks.
 */
#include "game/battle/missiles/hero/shots/Missile_Hero_Guided.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_Hero_Guided, SeekingMissile, ReflectCountBundle)

void Missile_Hero_Guided::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    SeekingMissile::Init(target, parent);
    PowerByReflect = 100;
    ReflectCount = ReflectCountBundle;
}

void Missile_Hero_Guided::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    UpdateGuided();
    UpdateTurnRate();
    Spin();
    FlyOn();
    EndAtAliveTime();
}

void Missile_Hero_Guided::UpdateGuided() {
    if (!IsHoming(state)) return;
    if (TakeLook()) UpdateTarget();
    if (!IsTracingOn) return;
    UpdateGuided_Dir();
    TracingTimer -= Time::Delta;
    StopHomingIfDone();
}

void Missile_Hero_Guided::UpdateTarget() {
    // A living target is kept. InitGuidedTarget is asked only without one, and if it fails too,
    // homing ends.
    if (HasLivingTarget() || InitGuidedTarget())
        UpdateGuided_Target();
    else
        IsTracingOn = false;
}
