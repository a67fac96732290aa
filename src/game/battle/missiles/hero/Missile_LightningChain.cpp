/*
 * Carries lightning from enemy to enemy, one link at a time. TakeOver picks an enemy and shows the
 * link, whose first Move then calls TakeOver on the next link. Each reports its enemy to the
 * manager, so that later links pass it by.
 */
#include "game/battle/missiles/hero/Missile_LightningChain.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/missiles/hero/bases/Tether.h"

COMPONENT(Missile_LightningChain, Missile, DamagePeriod, ChainRange, EffectChain, OPTIONAL(ManagerMissile),
          OPTIONAL(ChainMissile))

void Missile_LightningChain::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    Object().SetActive(false);
    damageTimer.Clear();
}

void Missile_LightningChain::Move() {
    if (state.IsFirstFrame()) {
        Begin();
        SetNext();
    }
    UpdatePos();
    damageTimer.CountDown();
    EndAtAliveTime();
}

void Missile_LightningChain::SetNext() {
    if (ChainMissile) ChainMissile->TakeOver(Position(), *ManagerMissile);
}

void Missile_LightningChain::TakeOver(Vec3 from, Missile_ManagerTarget& manager) {
    Target = GetTarget(ChainRange, from, manager.GetExceptsTarget());
    if (!Target) return DestroyChain();
    // Entered before any damage, because IsCollidable lets this link hurt just those already on
    // its hit list.
    AddHittedObj(*Target);
    Object().SetActive(true);
    // Sets the place at once, so that SetNext hands on the struck enemy's position and not an old
    // one.
    UpdatePos();
    manager.AddTargeted(Target->Idx);
}

Ref<JEnemy> Missile_LightningChain::GetTarget(float range, Vec3 basePos, std::vector<std::string> excepts) {
    Append(excepts, HittedIdxes);
    return Targeting::NearestExposed(*this, basePos, range, excepts, basePos);
}

void Missile_LightningChain::UpdatePos() {
    // Once the target is gone, the link stays at its last place.
    if (Target) SetPosition(Targeting::AimPoint(*Target));
    StretchBetween(*EffectChain, Position(), ParentMissile->Position());
}

void Missile_LightningChain::DestroyChain() {
    CheckParentAndDestroy();
    if (ChainMissile) ChainMissile->DestroyChain();
}
