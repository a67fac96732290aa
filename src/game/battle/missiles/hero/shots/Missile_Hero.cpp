/*
 * Steers and flies a shot, and settles what each hit does to it. Init makes the shot ignore the
 * current map's walls if it may skip them, Move steps only when Steer allows it, and Collide
 * counts the hit before deciding whether the shot jumps, passes through or ends.
 */
#include "game/battle/missiles/hero/shots/Missile_Hero.h"

#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/tilemap/TilemapCollider.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"

COMPONENT(Missile_Hero, PiercingShot)

// Every wave has a map of its own, and a pooled shot outlives it.
void Missile_Hero::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    PiercingShot::Init(target, parent);
    if (!SkipWall || !ColliderForWall || !GameMap::Instance) return;
    const Ref<TilemapCollider> walls = GameMap::Instance->GetWallCollider();
    if (walls && !ColliderForWall->Ignores(*walls)) ColliderForWall->Ignore(*walls);
}

void Missile_Hero::Move() {
    if (!Steer()) return;
    JObject::Move(StepSpeed() * MultiSpeed);
    EndAtAliveTime();
}

void Missile_Hero::UpdateGuided() {
    if (!IsGuided) return;
    if (state.IsFirstFrame()) Retarget();
    if (IsHoming(state)) {
        // A dead target costs this call its pursuit: the replacement is chased from the next call
        // on, and TracingTimer does not run down meanwhile.
        if (!HasLivingTarget()) return Retarget();
        if (TracingTargetLost)
            IsTracingOn = false;
        else
            Pursue();
        StopHomingIfDone();
    }
    UpdateTurnRate();
    TracingTimer -= Time::Delta;
}

void Missile_Hero::Retarget() {
    if (GameMgr::Instance->Enemies.empty()) IsTracingOn = false;
    InitGuidedTarget();
}

void Missile_Hero::Collide(JObject& obj, int64_t damage) {
    CountHit(obj);
    CollideDivision(obj);
    // The order matters: TryPass runs only when TryJump fails, so a jump uses up no penetration.
    const bool fliesOn = TryJump(obj, MultiHitCountBundle) || TryPass(obj, PenetrationCountBundle);
    EndOrHalt(obj, damage, !fliesOn);
    LostTarget();
}
