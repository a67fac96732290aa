/*
 * Runs a charge by the time spent in the move state. A derived class calls UpdateCharge each frame
 * and supplies the speed and the steering, while DriveOwner chooses between waiting, moving
 * forward, standing and running back. StopMoving is the common sign that driving is over, whether
 * the way was done, the owner is back at its start, or StopAttack gave up at the map's edge.
 * Collision is switched on and off by its own two times, apart from the movement.
 */
#include "game/battle/missiles/enemy/moves/Missile_Rush.h"

#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOptionRandomPos.h"
#include "game/battle/missiles/Targeting.h"
#include "game/framework/sound/JSoundMgr.h"

#include <limits>

COMPONENT(Missile_Rush, Missile, MovingStartTime, MovingEndTime, EnableCollisionTime, DisableCollisionTime, Rollback,
          RollbackStartTime, RollbackSpeed, TracingTarget, TracingPeriod, StopAttackWithMapEdge,
          OPTIONAL(CollisionMissiles), CollisionMissilesSettedWithRandom)

namespace {

constexpr float PatienceAtEdge = 0.2f;

} // namespace

void Missile_Rush::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    IsEnable = StopMoving = false;
    startPos = parent->Holder().Position();
    // Any first distance is below infinity, so the first frame of RunBack cannot pass for an
    // overshoot.
    latestDistance = std::numeric_limits<float>::infinity();
    TriggerTimer = TracingPeriodTimer = 0;
    for (const Ref<Missile>& missile : CollisionMissiles)
        missile->Object().SetActive(false);
}

bool Missile_Rush::UpdateCharge() {
    // Off is handled before on, so when both times fall in one frame collision ends up on.
    if (state.IsOverTime(DisableCollisionTime)) IsEnable = false;
    if (state.IsOverTime(EnableCollisionTime)) IsEnable = true;
    if (!StopMoving) DriveOwner();
    // Asked again, because DriveOwner may just have set it.
    if (!StopMoving) return false;
    Parent->Stop();
    return HasReached(AliveTime);
}

void Missile_Rush::DriveOwner() {
    // Tested first, as the later times would hide it. With the default times and Rollback, the
    // owner moves from 0.3, stands from 0.65 and runs back from 1.
    if (Rollback && HasReached(RollbackStartTime)) {
        RunBack();
    } else if (HasReached(MovingEndTime)) {
        Parent->Stop();
        // With Rollback the charge stays open here, and RunBack ends it.
        StopMoving = !Rollback;
    } else if (HasReached(MovingStartTime)) {
        UpdateTracing();
        Parent->FixedMove(ChargeSpeed(), false);
    }
}

void Missile_Rush::RunBack() {
    const float distance = Distance(Parent->Holder().Position(), startPos);
    // A distance that grows means that the owner has run past its start. After 0.5 and 0.1, a 0.3
    // ends the run, and the owner is put exactly on startPos.
    StopMoving = distance == 0 || distance > latestDistance;
    latestDistance = distance;
    if (StopMoving)
        Parent->Holder().SetPosition(startPos);
    else
        Parent->FixedMove(-RollbackSpeed, false);
}

void Missile_Rush::TraceTarget() {
    TracingPeriodTimer += Time::Delta;
    if (TracingPeriodTimer < TracingPeriod) return;
    // The remainder is kept, so turns do not drift later with the frame length. With a period of 1
    // the first turn comes after 1, not at once.
    TracingPeriodTimer -= TracingPeriod;
    Parent->SetDir(Targeting::Direction(Parent->GetPos(true), Target->GetPos(true)));
}

float Missile_Rush::SpeedToReachTarget() const {
    // MovingEndTime must be later than MovingStartTime. With the default times, a target 3.5 away
    // gives 3.5 / 0.35 = 10.
    return Distance(Parent->GetPos(true).XY(), Target->GetPos(true).XY()) / (MovingEndTime - MovingStartTime);
}

void Missile_Rush::CollideBlock(Block& block) {
    // After a bounce the owner has to take over Dir, or it would go on driving into the block.
    if (BounceOffBlock(Parent->Dir)) Parent->SetDir(Dir);
}

void Missile_Rush::OnTriggerStay(Collider& other) {
    if (!StopAttackWithMapEdge || StopMoving || other.Tag() != "map_collider") return;
    // Contact adds up over the whole charge, as only Init resets it: two touches of 0.15 are
    // enough.
    TriggerTimer += Time::Delta;
    if (TriggerTimer > PatienceAtEdge) StopAttack();
}

void Missile_Rush::StopAttack() {
    GameEffect::Instance->MakeBlockMissileEffect(Position().X, Position().Y);
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HitWall);
    Parent->Stop();
    // This setting needs a MissileOptionRandomPos as the launcher.
    if (CollisionMissilesSettedWithRandom) Launcher().As<MissileOptionRandomPos>()->UpdateMissilePoses();
    StopMoving = true;
    CheckParentAndDestroy();
    StopParentPreparedMissiles();
}

void Missile_Rush::ShowCollisionMissiles() {
    for (const Ref<Missile>& missile : CollisionMissiles)
        missile->Object().SetActive(true);
}
