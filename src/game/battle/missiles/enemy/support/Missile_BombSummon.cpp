/*
 * Throws an object that explodes on landing and then summons from that spot. Move sets up the
 * target, direction and arc in its first frame and flies until FollowArc brings the collision
 * state. Collision then explodes once and works through the summons before it lets the missile
 * end.
 */
#include "game/battle/missiles/enemy/support/Missile_BombSummon.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_BombSummon, Missile_Summon, MaxJumpPower, Accuracy, OPTIONAL(TargetMark), ExplosionEffect, EnableTime,
          Duration, MaxMissileDistance)

void Missile_BombSummon::OnCreate() {
    Missile_Summon::OnCreate();
    IsEnable = false;
}

void Missile_BombSummon::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_Summon::Init(target, parent);
    IsEnable = false;
    ResetThrow(*this);
    // Only a missile summoned by the hero plans its summons here, from CustomValue.
    if (SummonByHero) PlanSummons(CustomValue);
}

void Missile_BombSummon::SetTargetPos() {
    TargetPos = GetSummonPos(MaxMissileDistance, false);
    // The target's position replaces the tile just chosen; without a target that tile stands.
    if (ToTarget && Parent->Target) TargetPos = Targeting::AimPoint(*Parent->Target);
    Scatter();
}

void Missile_BombSummon::CalcJumpPower() {
    // The arc is fitted to distance / Speed, so Move has to fly at plain Speed for the landing to
    // fall on TargetPos.
    MyGravity = FitArc(Distance(GetPos(true).XY(), TargetPos.XY()) / Speed);
}

void Missile_BombSummon::Move() {
    if (state.IsFirstFrame()) {
        SetTargetPos();
        SetDir(Targeting::Direction(GetPos(true), TargetPos));
        CalcJumpPower();
        TakeOff(*this);
        PlayFireSound();
    }
    JObject::Move(Speed);
    Spin();
    FollowArc(*this);
}

void Missile_BombSummon::Collision() {
    if (state.IsFirstFrame()) Explode(*this);
    if (HasReached(EnableTime)) IsEnable = false;
    // Duration is looked at only after the last summon, so a long series keeps the missile alive
    // beyond it.
    if (!AreAllSummoned())
        SummonNextIfDue(/*fixedPos=*/true);
    else if (HasReached(Duration))
        EndAndDisappear();
}
