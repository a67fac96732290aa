// A beam that grows from where it was fired, pulses in width, hurts one victim, and in the end thins to nothing.
#pragma once

#include "game/battle/missiles/Missile.h"

class SpriteRenderer;

class Missile_Laser : public Missile {
public:
    float MaxScale = 100, MaxWidth = 2;
    float OrgDeltaWidth = 10, DeltaWidth = 0;
    // Its length and width: the size of the sliced sprite if it has one, and otherwise the object's scale.
    float CurScaleX = 0, CurScaleY = 0;
    float CurSpeed = 0;
    Ref<SpriteRenderer> SlicedSprite;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }

protected:
    void OnCreate() override;
    void Move() override;
    void Collision() override;

    void UpdateScale();
    void SetScale(float length, float width, float depth);

private:
    Vec2 authoredSize;
};
