/*
 * Takes the owner through a leap in four states. Move plays the take-off and calls Leap at
 * JumpStartTime, which chooses TargetPos, derives Speed and the flight time from it, and launches
 * the owner. CarryOwner then advances the flight each frame, through the states, until the owner
 * is down. Land turns the hit on, gives the owner its bodies back and fires FireMissileRes, and
 * Move4 starts the next jump or ends the missile.
 */
#include "game/battle/missiles/enemy/moves/Missile_Jump.h"

#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/EnemyBody.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/movement/JPath.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/missiles/GroundSurvey.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/enemy/moves/OwnerShots.h"
#include "game/framework/JRandom.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(Missile_Jump, Missile, JumpStartTime, JumpDownAniDuration, FixedJumpPower, JumpCount, TracingTarget,
          JumpMovingDistance, OPTIONAL(TargetMark), JumpUpAnimation, JumpIdleAnimation, JumpDownAnimation,
          OPTIONAL(FireMissileRes), FireMissilePowerIdx)

using Entity::GameConstant;

namespace {

constexpr float LandsShortBy = 0.1f;

// The cell is looked up from a point raised by the radius of the map body, or from the plain
// position when there is no such body.
Vec3 TileUnder(const JEnemy& character) {
    const Tilemap& ground = *GameMap::Instance->GetGroundBaseTilemap();
    const float radius = character.BodyForMap ? character.BodyForMap->Radius : 0;
    const Vec2Int cell = ground.WorldToCell(character.GetPos(true) + Vec3(0, radius));
    return ground.CellToWorld(cell) + Entity::JPath::TILE_CENTER_OFFSET;
}

bool IsHeroInside(const Collider& blockBody) {
    const Ref<EnemyBody> body = blockBody.GetComponent<EnemyBody>();
    return body && body->IsEnteredHero;
}

} // namespace

void Missile_Jump::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    // Nothing can be hurt until Land turns this on.
    IsEnable = false;
    JumpedCount = 0;
    ShowMark(false);
}

void Missile_Jump::Move() {
    if (state.IsFirstFrame()) {
        CheckParentWithStart();
        Parent->SetCharAni(JumpUpAnimation, false);
        // The owner is out of reach from the start of the take-off animation, not just from the
        // leap.
        SetAirborne(true);
        JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->JumpUp);
    }
    // Leap must come before CarryOwner, which uses the Speed and RemainJumpTime that it sets.
    if (state.IsOverTime(JumpStartTime)) Leap();
    if (!HasReached(JumpStartTime)) return;
    CarryOwner();
    // The owner may already be in the air here, as the state changes with the animation and not
    // with the leap.
    if (Parent->IsCharAniDone()) state.ChangeState(MissileState::move2);
    ShowMark(true);
}

void Missile_Jump::Move2() {
    if (state.IsFirstFrame()) Parent->SetCharAni(JumpIdleAnimation, true);
    CarryOwner();
    // With a flight of 0.5 and a JumpDownAniDuration of 0.3, the descent begins about 0.2 after
    // the leap.
    if (RemainJumpTime < JumpDownAniDuration) state.ChangeState(MissileState::move3);
    ShowMark(true);
}

void Missile_Jump::Move3() {
    if (state.IsFirstFrame()) {
        Parent->SetCharAni(JumpDownAnimation, false);
        JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->JumpLanded);
        ShowMark(false);
    }
    if (CarryOwner()) Land();
}

void Missile_Jump::Move4() {
    // The landing can hurt for as long as its animation plays, since IsEnable is turned off only
    // after it.
    if (!Parent->IsCharAniDone()) return;
    IsEnable = false;
    // With a JumpCount of 2, the first landing makes it 1 and jumps again, and the second makes it
    // 2 and ends.
    if (++JumpedCount < JumpCount)
        state.ChangeState(MissileState::move);
    else
        CheckParentAndDestroyForced(true);
}

void Missile_Jump::Leap() {
    // CalcSpeed measures the way to TargetPos, so the target has to be chosen first.
    SetTargetPos();
    CalcSpeed();
    Parent->Jump(FixedJumpPower, GameConstant::GravityAccel);
    SetAirborne(true);
}

void Missile_Jump::SetTargetPos() {
    if (TracingTarget) {
        TargetPos = TileUnder(*Target);
    } else {
        // The distance is cut to whole tiles: 3.9 searches 3 tiles around.
        const auto tiles = GroundSurvey(Parent->Height).FreeTilesAround(Position(), TruncateToInt(JumpMovingDistance));
        if (tiles.empty()) return;
        TargetPos = Common::JRandom::Select(tiles);
    }
    Parent->SetDir(Targeting::Direction(Parent->GetPos(true), TargetPos));
}

void Missile_Jump::CalcSpeed() {
    // Rising and falling each take power / gravity. A power of 5 under a gravity of 20 would give
    // 0.5 in all, and a target 2.1 away then needs a speed of (2.1 - 0.1) / 0.5 = 4.
    RemainJumpTime = 2 * (FixedJumpPower / GameConstant::GravityAccel);
    Speed = (Distance(Parent->GetPos(true).XY(), TargetPos.XY()) - LandsShortBy) / RemainJumpTime;
}

bool Missile_Jump::CarryOwner() {
    Parent->FixedMove(Speed, /*perfectFixed=*/true);
    RemainJumpTime -= Time::Delta;
    Parent->UpdateJump();
    // Asked of the owner, as a long frame may have brought it down before the descent began.
    return !Parent->IsJumped;
}

void Missile_Jump::Land() {
    // Enabled before the state changes, so the hit is open from the first frame of the recovery.
    IsEnable = true;
    Parent->Stop();
    SetAirborne(false);
    OwnerShots::FireAloud(*this, FireMissileRes, FireMissilePowerIdx);
    state.ChangeState(MissileState::move4);
}

void Missile_Jump::SetAirborne(bool isAirborne) {
    JEnemy& owner = *Parent;
    if (owner.BodyForMap) owner.BodyForMap->SetEnabled(!isAirborne);
    // On landing the block body stays a trigger while the hero is inside it, or it would turn
    // solid around the hero.
    if (owner.BodyForBlock) owner.BodyForBlock->SetTrigger(isAirborne || IsHeroInside(*owner.BodyForBlock));
    if (owner.BodyForMissile) owner.BodyForMissile->SetEnabled(!isAirborne);
    owner.body->Drag = 0;
}

void Missile_Jump::ShowMark(bool isShown) {
    if (!TargetMark) return;
    // Moved on each call, as a later jump may have a new TargetPos.
    TargetMark->SetPosition(TargetPos);
    TargetMark->SetActive(isShown);
}
