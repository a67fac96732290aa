/*
 * Charges as Missile_Rush does, at its own step speed, and can fire one launcher after a delay and
 * another on contact. With RunMissileWithCollision, Collide stops the owner at once, and Move then
 * waits until UpdateCharge reports the end.
 */
#include "game/battle/missiles/enemy/moves/Missile_Bodyblow.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/moves/OwnerShots.h"

COMPONENT(Missile_Bodyblow, Missile_Rush, ReachTargetInMovingTime, TracingStartTime, TracingEndTime, UseAppendedMissile,
          OPTIONAL(ResAppendedMissile), AppendedMissilePowerMulti, AppendedMissileDelay, RunMissileWithCollision,
          OPTIONAL(MissileRunWithCollisionRes), FireMissilePowerIdx)

void Missile_Bodyblow::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_Rush::Init(target, parent);
    TracingTimer = 0;
    FireAppendedMissile = RanMissileWithCollision = false;
}

void Missile_Bodyblow::Move() {
    if (state.IsFirstFrame()) {
        Begin();
        Parent->SetDir(Dir);
        // The speed curve starts from the new speed too, or the last firing's would count.
        if (ReachTargetInMovingTime) Speed = SpeedWithAccel = SpeedToReachTarget();
    }
    // Comes before the early return, so that it can fire in the middle of the charge.
    UpdateAppendedMissile();
    if (!UpdateCharge()) return;
    CheckParentAndDestroy();
    // A charge that was to fire on contact but struck nobody is ended by force.
    if (RunMissileWithCollision && !RanMissileWithCollision) CheckParentAndDestroyForced(true);
}

void Missile_Bodyblow::UpdateAppendedMissile() {
    // The exchange stands last, so the flag is set only when the shot really goes off, once for
    // each Init.
    if (UseAppendedMissile && HasReached(AppendedMissileDelay) && !std::exchange(FireAppendedMissile, true))
        OwnerShots::Fire(*this, *ResAppendedMissile, TruncateToInt(AppendedMissilePowerMulti * float(Power)));
}

void Missile_Bodyblow::UpdateTracing() {
    if (!TracingTarget) return;
    // Runs only while DriveOwner moves the owner forward. With a MovingStartTime of 0.3 and a
    // TracingStartTime of 0.1, TraceTarget is first called about 0.4 into the state.
    TracingTimer += Time::Delta;
    if (TracingTimer >= TracingStartTime && TracingTimer < TracingEndTime) TraceTarget();
}

void Missile_Bodyblow::Collide(JObject& obj, int64_t damage) {
    IsCollided = true;
    if (!RunMissileWithCollision) return;
    if (MissileRunWithCollisionRes)
        Parent->MakeMissile(Target, OwnerShots::PowerOf(*Parent, FireMissilePowerIdx),
                            OwnerShots::PoolOf(*Parent, *MissileRunWithCollisionRes), 0, 0, 0, 0,
                            /*useTempTargetPos=*/false);
    Parent->Stop();
    // From here on UpdateCharge no longer drives the owner, but only holds it still until
    // AliveTime.
    StopMoving = RanMissileWithCollision = true;
    ShowCollisionMissiles();
}

void Missile_Bodyblow::StopAttack() {
    // Shown before the base class has the launcher update their positions.
    if (CollisionMissilesSettedWithRandom) ShowCollisionMissiles();
    Missile_Rush::StopAttack();
}
