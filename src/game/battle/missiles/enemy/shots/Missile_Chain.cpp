/*
 * Flies a bar with a ball at each end and lengthens it by one scale factor. Stretch derives the
 * bar, the collider and both ball positions from CurScale, so they stay in step; Init runs it too,
 * to undo the stretching of an earlier flight.
 */
#include "game/battle/missiles/enemy/shots/Missile_Chain.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"

COMPONENT(Missile_Chain, Missile, BallLeft, BallRight, Chain, BoxCollider, DistanceFromAtoB, MaxScale, DeltaScale,
          DelayScaling)

void Missile_Chain::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    CurScale = 1;
    Stretch();
}

void Missile_Chain::Move() {
    if (state.IsFirstFrame()) Begin();
    FlyOn();
    UpdateScale();
    EndAtAliveTime();
}

void Missile_Chain::UpdateScale() {
    // With the default MaxScale of 2 and DeltaScale of 1 the bar is at full length one second
    // after DelayScaling.
    if (HasReached(DelayScaling)) CurScale = Min(MaxScale, CurScale + Time::Delta * DeltaScale);
    Stretch();
}

void Missile_Chain::Stretch() {
    // At DistanceFromAtoB 2 and scale 1.5 the length is 3, which puts the balls at 1.5 and -1.5.
    const float length = DistanceFromAtoB * CurScale;
    Chain->SetLocalScale({1, CurScale, 1});
    BoxCollider->Size.Y = length;
    BallLeft->SetLocalPosition({0, length / 2, BallLeft->LocalPosition().Z});
    BallRight->SetLocalPosition({0, -length / 2, BallRight->LocalPosition().Z});
}
