// Two balls and a bar between them that stretches as they fly.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Chain : public Missile {
public:
    Ref<SceneObject> BallLeft, BallRight, Chain;
    Ref<class BoxCollider> BoxCollider;
    float DistanceFromAtoB = 0; // at scale 1
    float CurScale = 1, MaxScale = 2, DeltaScale = 1, DelayScaling = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void UpdateScale();

private:
    void Move() override;

    void Stretch();
};
