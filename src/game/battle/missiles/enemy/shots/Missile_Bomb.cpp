/*
 * Throws a bomb in an arc and detonates it where it lands or hits. On the first frame Launch picks
 * the landing point, then the direction, then the arc, since each step builds on the one before.
 * Move then advances flight and height side by side until the landing or a hit brings the
 * collision state, where Detonate runs once and the blast stays harmful for a while. OnCreate and
 * Init both set IsEnable back to its value in flight, as the blast turns it on.
 */
#include "game/battle/missiles/enemy/shots/Missile_Bomb.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/GroundSurvey.h"
#include "game/battle/missiles/Targeting.h"
#include "game/framework/JRandom.h"
#include "game/framework/sound/JSoundMgr.h"

#include <cmath>

COMPONENT(Missile_Bomb, Missile, MaxJumpPower, Accuracy, OPTIONAL(TargetMark), OPTIONAL(ExplosionEffect), EnableTime,
          Duration, RandomTarget, RandomTargetTileDistance, FixedDistance, CheckEnableTargetPos, CollidableOnMoving,
          OPTIONAL(AppendedMissiles), OPTIONAL(WarningSign), NoExplosionSound, SoundExplosion)

namespace {

constexpr float ShortestFlight = Entity::GameConstant::MinDistance;
constexpr float FirstLandingCheck = 0.1f;
// Seen from this height, pits and the foot of raised ground do not count as obstacles.
constexpr float RaisedHeight = 0.5f;

} // namespace

void Missile_Bomb::OnCreate() {
    Missile::OnCreate();
    IsEnable = CollidableOnMoving;
}

void Missile_Bomb::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    IsEnable = CollidableOnMoving;
    ResetThrow(*this);
    for (const Ref<Missile>& appended : AppendedMissiles)
        appended->Object().SetActive(false);
}

void Missile_Bomb::Move() {
    // With no tile to land on, the bomb ends before it has a mark, an arc or a sound.
    if (state.IsFirstFrame() && !Launch()) return EndAndDisappear();
    FlyOn();
    Spin();
    // Once the first 0.1 seconds are over, the landing point is tested on each frame of the
    // flight.
    if (CheckEnableTargetPos && HasReached(FirstLandingCheck) && !CheckTargetPosTile()) {
        Stop();
        if (TargetMark) TargetMark->SetActive(false);
        return EndAndDisappear();
    }
    FollowArc(*this);
}

bool Missile_Bomb::Launch() {
    if (!SetTargetPos()) return false;
    if (ToTarget) SetDir(Targeting::Direction(GetPos(true), TargetPos));
    CalcJumpPower();
    TakeOff(*this);
    PlayFireSound();
    return true;
}

bool Missile_Bomb::SetTargetPos() {
    if (RandomTarget) return PickRandomTile();
    const Vec2 thrower = Targeting::AimPoint(*Parent).XY();
    // What counts is the distance from the thrower, so the stretch the bomb already has behind it
    // is taken off: with the target 5 away and the bomb starting 1 away, it flies 4 more along its
    // own Dir.
    const float remaining = Distance(thrower, Targeting::AimPoint(*Target).XY()) - Distance(thrower, Position().XY());
    TargetPos = Position() + Dir * remaining;
    Scatter();
    return true;
}

bool Missile_Bomb::PickRandomTile() {
    const GroundSurvey ground(0);
    // A bomb released by another missile searches around that missile instead of the owner.
    const Vec3 origin = ParentMissile ? ParentMissile->GetPos() : Parent->GetPos();
    const std::vector<Vec3> tiles = FixedDistance ? ground.FixedTileFrom(origin, RandomTargetTileDistance)
                                                  : ground.FreeTilesAround(origin, RandomTargetTileDistance);
    if (tiles.empty()) return false;
    TargetPos = Common::JRandom::Select(tiles);
    return true;
}

void Missile_Bomb::CalcJumpPower() {
    const float distance = Distance(GetPos(true).XY(), TargetPos.XY());
    const float flightTime = distance / Speed;
    // A very short throw is slowed down so that it still takes ShortestFlight seconds, the same
    // lower limit that FitArc gets for the arc.
    SpeedWithAccel = flightTime < ShortestFlight ? distance / ShortestFlight : Speed;
    MyGravity = FitArc(Max(ShortestFlight, flightTime));
    // At distance 0 both speeds below would be equal and the division would be by zero.
    if (Accel <= 0 || distance == 0) return;
    // From v² = u² + 2as. With speed 4, Accel 2 and distance 5 the final speed is 6, so the flight
    // lasts (6 - 4) / 2 = 1 second, and a gravity of 2 * JumpPower brings the bomb down in just
    // that time.
    const float finalSpeed = std::sqrt(2 * Accel * distance + SpeedWithAccel * SpeedWithAccel);
    MyGravity = 2 * Accel * JumpPower / (finalSpeed - SpeedWithAccel);
}

bool Missile_Bomb::CheckTargetPosTile() const {
    return GroundSurvey(RaisedHeight).IsFree(TargetPos);
}

void Missile_Bomb::Collide(JObject& obj, int64_t damage) {
    // A hit in flight counts as a landing: the bomb goes off where it is, not at TargetPos.
    Stop();
    EnterCollision();
}

void Missile_Bomb::Collision() {
    if (state.IsFirstFrame()) Detonate();
    // The blast has made the bomb harmful; from EnableTime on it is again only as harmful as it
    // was in flight.
    if (HasReached(EnableTime)) IsEnable = CollidableOnMoving;
    if (HasReached(Duration)) EndAndDisappear();
}

void Missile_Bomb::Detonate() {
    Explode(*this);
    if (ExplosionEffect && !NoExplosionSound)
        JSoundMgr::Instance()->PlayEffect(SoundExplosion ? SoundExplosion : JSoundMgr::Instance()->Bomb);
    for (const Ref<Missile>& appended : AppendedMissiles)
        ReleaseHere(*appended);
    if (WarningSign) WarningSign->SetActive(true);
}
