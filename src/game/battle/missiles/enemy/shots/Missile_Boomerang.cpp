/*
 * Moves along one fixed direction with a signed speed, so that the way back is the same line flown
 * with negative speed. Either Accel wears the speed down past zero or a wall flips its sign;
 * ReverseSpeed records that the turn has happened. It ends near OrgPos, on entering the collision
 * state or at its alive time.
 */
#include "game/battle/missiles/enemy/shots/Missile_Boomerang.h"

#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"

COMPONENT(Missile_Boomerang, Missile)

namespace {

constexpr float CatchDistance = 0.12f;

} // namespace

void Missile_Boomerang::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    ReverseSpeed = false;
    CurSpeed = Speed;
}

void Missile_Boomerang::Move() {
    if (state.IsFirstFrame()) {
        OrgPos = Position();
        BeginAimed();
    }
    Spin();
    // With Speed 6 and Accel -3 it stands still after 2 seconds and then flies back ever faster.
    CurSpeed += Time::Delta * Accel;
    JObject::Move(CurSpeed);
    if (CurSpeed < 0 && ReverseSpeed && Distance(Position().XY(), OrgPos.XY()) < CatchDistance)
        return CheckParentAndDestroy();
    if (CurSpeed < 0 && !ReverseSpeed) TurnBack();
    EndAtAliveTime();
}

void Missile_Boomerang::TurnBack() {
    ReverseSpeed = true;
    // Clearing the mark left by a hit on the way out lets it strike again on the way back.
    IsCollided = false;
}

void Missile_Boomerang::TurnAtWall() {
    // A second wall contact on the way back would make the speed positive again and send it
    // outwards.
    if (ReverseSpeed) return;
    TurnBack();
    CurSpeed = -CurSpeed;
}

void Missile_Boomerang::OnSolidContact(const ::Collision& contact) {
    if (IsWall(contact.Other)) TurnAtWall();
}

void Missile_Boomerang::Collision() {
    IsCollided = true;
    EndAndDisappear();
}
