/*
 * Supplies the steps of a throw to the kinds that derive from it, which hand themselves in as the
 * missile. The order is ResetThrow at Init, a TargetPos, Scatter where wanted, FitArc, TakeOff,
 * then FollowArc in each frame and Explode after the landing. FitArc leaves JumpPower here but
 * returns the gravity, which the caller must store in MyGravity before TakeOff.
 */
#include "game/battle/missiles/enemy/shots/Throw.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/missiles/Missile.h"

namespace {

constexpr float HeadroomAboveView = 15;
constexpr float ScatterPerPercent = 0.02f;

} // namespace

void Throw::ResetThrow(Missile& thrown) {
    if (ExplosionEffect) ExplosionEffect->Object().SetActive(false);
    if (TargetMark) TargetMark->SetActive(false);
    thrown.IsJumped = false;
    thrown.Height = thrown.jumpPower = 0;
    thrown.CamRangeToleranceY = HeadroomAboveView;
}

void Throw::Scatter() {
    const int miss = 100 - Accuracy;
    if (miss <= 0) return;
    // Accuracy 90 gives a miss of 10, so each axis is shifted by up to 0.2 either way; 100 or more
    // does not scatter.
    TargetPos.X += float(Random::Range(-miss, miss + 1)) * ScatterPerPercent;
    TargetPos.Y += float(Random::Range(-miss, miss + 1)) * ScatterPerPercent;
}

float Throw::FitArc(float flightTime) {
    const float halfTime = flightTime * 0.5f;
    // The rise takes half the flight, and gravity has to use up the jump power in that time.
    JumpPower = halfTime * Entity::GameConstant::GravityAccel;
    if (JumpPower <= MaxJumpPower) return Entity::GameConstant::GravityAccel;
    JumpPower = MaxJumpPower;
    // A capped jump gets weaker gravity so that it still lasts as long: power 10 and a half time
    // of 2 seconds give gravity 5.
    return MaxJumpPower / halfTime;
}

void Throw::TakeOff(Missile& thrown) {
    thrown.Jump(JumpPower, thrown.MyGravity);
    if (!TargetMark) return;
    TargetMark->SetPosition(TargetPos);
    TargetMark->SetActive(true);
}

void Throw::FollowArc(Missile& thrown) {
    // Nothing more happens until UpdateJump reports the landing.
    if (!thrown.UpdateJump()) return;
    thrown.Stop();
    thrown.state.ChangeState(MissileState::collision);
}

void Throw::Explode(Missile& thrown) {
    thrown.CheckParentWithStart();
    if (ExplosionEffect) thrown.ReleaseHere(*ExplosionEffect);
    thrown.IsEnable = thrown.IsCollided = true;
    if (TargetMark) TargetMark->SetActive(false);
}
