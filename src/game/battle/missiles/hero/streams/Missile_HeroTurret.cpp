/*
 * Alternates between searching in Move and striking in Move2, and both end the turret at
 * AliveTime. The ball stays by the parent, while the missile's own position goes to the target,
 * and the line is stretched between the two. SetAttacking switches the hits and the beam's effects
 * together, so the turret strikes only during an attack.
 */
#include "game/battle/missiles/hero/streams/Missile_HeroTurret.h"

#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/hero/bases/Tether.h"

COMPONENT(Missile_HeroTurret, Missile, OffsetFromParent, TargetRange, PeriodTargeting, TimeAttack, DamagePeriod,
          EffectLine, EffectBall, EffectSpark, OPTIONAL(SpineAnimation))

void Missile_HeroTurret::OnCreate() {
    Missile::OnCreate();
    IsEnable = false;
}

void Missile_HeroTurret::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    PlayIdle(SpineAnimation);
    SetAttacking(false);
    EffectBall->SetActive(false);
    PenetrationDic.Clear();
    OffsetRandom = Vec3(OffsetFromParent.XY());
}

void Missile_HeroTurret::SetAttacking(bool isOn) {
    IsEnable = isOn;
    EffectLine->SetActive(isOn);
    EffectSpark->SetActive(isOn);
}

void Missile_HeroTurret::Hover() {
    EffectBall->SetPosition(Parent->GetPos(true) + OffsetRandom);
}

void Missile_HeroTurret::Move() {
    if (state.IsFirstFrame()) {
        EffectBall->SetActive(true);
        // Move is entered again after each attack. IsCollidable takes a new enemy only while this
        // list is empty, so without the clearing a later attack could not strike another one.
        HittedIdxes.clear();
        PlayFireSound();
    }
    Hover();
    Search();
    if (MyTimer >= AliveTime) CheckParentAndDestroy();
}

void Missile_HeroTurret::Search() {
    TimerTargeting += Time::Delta;
    if (TimerTargeting < PeriodTargeting) return;
    // Subtracting keeps the surplus: a period of 1 that is reached at 1.02 leaves 0.02 for the
    // next, so searches don't drift later.
    TimerTargeting -= PeriodTargeting;
    if (const Ref<JEnemy> found = GetTarget(TargetRange)) {
        Target = found;
        state.ChangeState(MissileState::move2);
    }
}

Ref<JEnemy> Missile_HeroTurret::GetTarget(float range) {
    return Targeting::NearestExposed(*this, EffectBall->Position(), range, HittedIdxes, Position());
}

void Missile_HeroTurret::Move2() {
    if (state.IsFirstFrame()) SetAttacking(true);
    // If the target is gone, the beam's end stays where it last was until the attack is over.
    if (Target) SetPosition(Target->GetPos(true));
    Hover();
    StretchBetween(*EffectLine, Position(), EffectBall->Position());
    // An attack has one victim, so the front entry is the only one with a period to run down.
    // Before the first hit there is no front to read.
    if (!HittedIdxes.empty()) PenetrationDic.CountDown(HittedIdxes.front());
    Linger();
    if (HasReached(TimeAttack)) {
        SetAttacking(false);
        state.ChangeState(MissileState::move);
    }
    if (MyTimer >= AliveTime) {
        // The lifetime can run out in the middle of an attack, so the beam has to be switched off
        // here as well.
        SetAttacking(false);
        CheckParentAndDestroy();
    }
}

bool Missile_HeroTurret::IsCollidable(const JObject& obj) const {
    return CanHit() && (HasHit(obj) ? !PenetrationDic.IsRunning(obj.Idx) : HittedIdxes.empty());
}

void Missile_HeroTurret::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    PenetrationDic.Extend(obj.Idx, DamagePeriod);
}
