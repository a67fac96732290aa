/*
 * Moves a battle object by setting its body's velocity, and keeps a jump's height as a number of
 * its own beside the position. Jump only arms the jump; AdvanceJump then has to run once a frame
 * until it reports the landing. Enemy searches go through the shared `colliders` array, and
 * InitShakePos must come before UpdateShakePos, which places the body around the point recorded
 * there.
 */
#include "game/battle/entities/JObject.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(JObject, Component, Speed, Height, MyGravity, IsEnable, LockRotation)

void JObject::OnCreate() {
    SetBody(GetComponent<RigidBody>());
}

void JObject::SetBody(const Ref<RigidBody>& newBody) {
    body = newBody;
    bodyAddress = body.Get();
}

std::string JObject::GetName() const {
    return Object().Name + "_" + Idx;
}

std::string JObject::GetName(std::string_view suffix) const {
    return GetName().append("_").append(suffix);
}

RigidBody& JObject::MovedBody() const {
    // Falls back to the Ref when SetBody has not yet stored an address.
    return bodyAddress ? *bodyAddress : *body;
}

void JObject::Move(float speed) {
    Move(Dir, speed);
}

void JObject::Move(Vec2 dir, float speed) {
    // The velocity stays on the body after this call, so whoever starts a movement also has to end
    // it with Stop.
    MovedBody().Velocity = dir * speed;
}

void JObject::Stop() {
    MovedBody().Velocity = {};
}

void JObject::Jump(float power, float gravity) {
    jumpPower = power;
    MyGravity = gravity;
    IsJumped = true;
    IsJumpDone = false;
}

bool JObject::UpdateJump() {
    return AdvanceJump(Object());
}

bool JObject::AdvanceJump(SceneObject& figure) {
    if (!IsJumped) return false;
    const float rise = jumpPower * Time::Delta;
    Height += rise;
    // Gravity acts after the rise, so the first frame uses the full power. With power 5, gravity
    // 10 and frames of 0.1 s, the height is 0.5 and then 0.9, while the power falls to 4 and then
    // 3.
    jumpPower -= MyGravity * Time::Delta;
    figure.Move({0, rise});
    if (Height > 0) return false;

    // Height is zero or below here, so this lifts the figure by what it sank past the ground.
    figure.Move({0, -Height});
    IsJumped = false;
    Height = jumpPower = 0;
    return true;
}

Vec3 JObject::GetPos(bool withHeight) const {
    return Position() + Vec3(0, withHeight ? Height : 0);
}

Vec3 JObject::GetBasePos(bool withHeight) const {
    // BasePos already contains the height, so it is taken off when not wanted, whereas GetPos adds
    // it when wanted.
    return BasePos - Vec3(0, withHeight ? 0 : Height);
}

void JObject::SetPos(Vec3 pos) {
    SetPosition(pos + Vec3(0, Height));
}

int JObject::OverlapCircle(Vec2 center, float radius, int layer) {
    return Physics::OverlapCircle(center, radius, MaskOf(layer), colliders);
}

Ref<JEnemy> JObject::GetNearestEnemy(float range, const std::vector<std::string>& excepts) {
    const Vec2 origin = Position().XY();
    // This overwrites `colliders`, so the results of an earlier query must be used up before this
    // call.
    const int count = OverlapCircle(origin, range, Entity::GameConstant::LayerEnemy);
    Ref<JEnemy> nearest;
    float nearestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<JEnemy> enemy = colliders[i]->Object().FindInChildren<JEnemy>();
        // Skipping its own id lets an enemy search from where it stands without finding itself.
        if (!enemy || enemy->Idx == Idx || !enemy->IsTargetable()) continue;
        if (enemy->IsJumped || enemy->IsSummoner || Contains(excepts, enemy->Idx)) continue;
        const float distance = Distance(origin, enemy->GetPos(true).XY());
        if (nearest && distance >= nearestDistance) continue;
        nearest = enemy;
        nearestDistance = distance;
    }
    return nearest;
}

void JObject::InitShakePos() {
    ShakeTimer = 0;
    ShakeOffset = {};
    ShakeOrgPos = Position();
}

void JObject::UpdateShakePos(float rangeX, float rangeY) {
    constexpr float Period = 0.05f;
    ShakeTimer += Time::Delta;
    if (ShakeTimer <= Period) return;
    // Subtracting keeps the remainder for the next step: a timer at 0.07 goes on from 0.02.
    ShakeTimer -= Period;

    float y = Random::Range(-rangeY, rangeY), x;
    if (ShakeOffset == Vec3()) {
        // From rest it may go either way, and then up or down afresh.
        x = Random::Range(-rangeX, rangeX);
        y = Random::Range(-rangeY, rangeY);
    } else {
        // The side flips at each step, and the least offset of a tenth of the range keeps the flip
        // visible.
        x = (ShakeOffset.X >= 0 ? -1 : 1) * Random::Range(0.1f * rangeX, rangeX);
    }
    ShakeOffset = {x, y};
    // The offset is applied to the recorded point and not to the current position, so the steps do
    // not add up to a drift.
    body->SetPosition(ShakeOrgPos + ShakeOffset);
}
