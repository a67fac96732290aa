/*
 * Drives loot through its hop, fall, rest and flight, one step a frame, chosen by three flags.
 * Derived pickups replace single steps and decide in Take what a touch does. The order of use is
 * PlaceAt for the ground, Reset to clear the last use, then a hop for the launch speed.
 */
#include "game/battle/loot/Pickup.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"

COMPONENT(Pickup, Component, JumpSpeed, Accel, MaxSpeed, Collider)

namespace {

constexpr Vec3 Up{0, 1, 0};
// A hop ends when the pickup is sinking at this share of its launch speed.
constexpr float HopEndShare = 0.2f;

} // namespace

void Pickup::OnCreate() {
    // Reset overwrites the live figures with those of a box, so the pickup's own are kept here to
    // be restored on a later use.
    ownFigures = {JumpSpeed, Accel, MaxSpeed};
    Collider->SetEnabled(false);
}

void Pickup::PlaceAt(Vec3 position) {
    SetPosition(position);
    OrgY = position.Y;
}

void Pickup::Reset(bool isBox) {
    constexpr Figures BoxFigures{.JumpSpeed = 5.5f, .Accel = 45, .MaxSpeed = 20};
    const Figures& figures = isBox ? BoxFigures : ownFigures;
    JumpSpeed = figures.JumpSpeed;
    Accel = figures.Accel;
    MaxSpeed = figures.MaxSpeed;

    // A flight timer left over from the last use would otherwise send the new drop to the hero too
    // early.
    StopAllRoutines();
    Speed = 0;
    ToGround = IsGrounded = ToHero = AutoToHero = false;
    Collider->SetEnabled(false);
}

void Pickup::Hop() {
    // With a JumpSpeed of 4 this launches at 4 to 5, and the wild hop at 3.4 to 5.3.
    CurJumpSpeed = JumpSpeed + Random::Range(0.f, 1.f);
}

void Pickup::HopWildly() {
    CurJumpSpeed = JumpSpeed + Random::Range(-0.6f, 1.3f);
}

void Pickup::SetToHero() {
    Collider->SetEnabled(true);
    ToHero = true;
    IsGrounded = false;
}

void Pickup::StartSetToHero(float waitTime) {
    StartRoutine(FlyToHeroAfter(waitTime));
}

Routine Pickup::FlyToHeroAfter(float waitTime) {
    co_await Seconds(waitTime);
    SetToHero();
}

void Pickup::OnUpdate() {
    // The order matters: SetToHero leaves ToGround as it is, so the flight has to be tested before
    // the fall.
    if (ToHero)
        Fly();
    else if (ToGround)
        Fall();
    else if (IsGrounded)
        Rest();
    else
        Rise();
}

void Pickup::Fly() {
    if (!GameMgr::Instance || !GameMgr::Instance->Hero) return;
    Dir = (GameMgr::Instance->Hero->GetPos(true, true) - Position()).Normalized();
    // With Accel 20 and MaxSpeed 10, full speed is reached after half a second.
    Speed = Min(MaxSpeed, Speed + Accel * Time::Delta);
    Object().Move(Dir * Speed * Time::Delta);
}

bool Pickup::IsHopOver() const {
    // At a JumpSpeed of 4 the hop ends once the speed is down to -0.8, a little past the top.
    return CurJumpSpeed <= -HopEndShare * JumpSpeed;
}

void Pickup::Rise() {
    CurJumpSpeed -= Gravity * Time::Delta;
    if (!IsHopOver())
        Object().Move(Up * CurJumpSpeed * Time::Delta);
    else if (AutoToHero)
        Pickup::SetToHero();
    else
        ToGround = true;
}

void Pickup::Fall() {
    CurJumpSpeed -= Gravity * Time::Delta;
    FallAlong(Up);
}

void Pickup::FallAlong(Vec3 direction) {
    Object().Move(direction * CurJumpSpeed * Time::Delta);
    if (Position().Y < OrgY) Land();
}

void Pickup::Land() {
    // The last step may overshoot the ground, so the height is set back to it exactly.
    SetPosition({Position().X, OrgY, Position().Z});
    ToGround = false;
    IsGrounded = true;
}

void Pickup::ShowIcon(SpriteRenderer& renderer, const Sprite& icon) {
    constexpr float IconPixels = 42;
    renderer.Sprite = icon;
    // The longer side decides: an icon of 84 by 42 is scaled by 0.5. Without an icon the scale
    // stays as it was.
    if (icon) renderer.Object().SetLocalScale(IconPixels / Max(icon.Size().X, icon.Size().Y));
}

void Pickup::OnTriggerEnter(::Collider& other) {
    if (IsShown() && other.Layer() == Entity::GameConstant::LayerHeroItemBody) Take();
}
