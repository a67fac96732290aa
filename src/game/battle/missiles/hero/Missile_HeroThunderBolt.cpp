/*
 * Finds its target on the first frame, drops the bolt there and hands its position to the chain.
 * Later frames follow the target if asked to, update the window and run down the damage pause that
 * Collide extends.
 */
#include "game/battle/missiles/hero/Missile_HeroThunderBolt.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/missiles/hero/Missile_LightningChain.h"

COMPONENT(Missile_HeroThunderBolt, WindowedMissile, OPTIONAL(ManagerMissile), OPTIONAL(ChainMissile),
          OPTIONAL(EffectBolt), GetTargetWithStart, TracingTarget, HitToOneTarget)

void Missile_HeroThunderBolt::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    WindowedMissile::Init(target, parent);
    if (EffectBolt) EffectBolt->SetActive(false);
}

void Missile_HeroThunderBolt::InitWithStart() {
    Target = ManagerMissile->GetTarget();
    if (!Target) return;
    SetPosition(Target->GetPos(true));
    if (HitToOneTarget) AddHittedObj(*Target);
}

void Missile_HeroThunderBolt::Move() {
    if (state.IsFirstFrame() && !Fall()) {
        CheckParentAndDestroy();
        // The chain is still hidden, waiting for a TakeOver that will not come, so it is ended
        // here.
        if (ChainMissile) ChainMissile->DestroyChain();
        return;
    }
    if (TracingTarget && Target) SetPosition(Target->GetPos(true));
    UpdateWindow();
    damageTimer.CountDownWhileRunning();
    EndAtAliveTime();
}

bool Missile_HeroThunderBolt::Fall() {
    CheckParentWithStart();
    // The manager's answer replaces the target from Init, even when it is none, and then the bolt
    // does not fall.
    if (GetTargetWithStart && ManagerMissile) InitWithStart();
    if (!Target) return false;
    if (EffectBolt) EffectBolt->SetActive(true);
    // Has to come before SetNext, which passes this position on as the point to search from.
    SetPosition(Target->GetPos(true));
    SetNext();
    PlayFireSound();
    return true;
}

void Missile_HeroThunderBolt::SetNext() {
    if (ChainMissile) ChainMissile->TakeOver(Position(), *ManagerMissile);
}

bool Missile_HeroThunderBolt::IsCollidable(const JObject& obj) const {
    // With HitToOneTarget the hit list works the other way round: InitWithStart enters the target
    // before any blow, and being on the list is what allows a hit.
    return !damageTimer.IsRunning() && (HitToOneTarget ? HasHit(obj) : Missile::IsCollidable(obj));
}
