// A beam that grows in length at its Speed and pulses in width, and at the end of its time narrows to nothing.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class SpriteRenderer;

class Missile_HeroLaser : public Missile {
public:
    float MaxScale = 100, MaxWidth = 2;
    float OrgDeltaWidth = 10; // a second
    // Takes the length and the width, in place of the object's scale.
    Ref<SpriteRenderer> SlicedSprite;
    float DamagePeriod = 0.5f;
    int MaxTarget = 0; // 0 is no limit
    // Beams that hit in quick succession grow stronger, by the owner's support counter.
    bool HasHitBuff = false;
    float MultiHitBuffPower = 0, HitBuffAliveTime = 0;
    int HitBuffLimitCount = 0;

    float CurScaleX = 0, CurScaleY = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override {
        return CanHit() && PenetrationDic.Admits(obj.Idx, MaxTarget);
    }
    void Collide(JObject& obj, int64_t damage) override;

private:
    void OnCreate() override;
    void Move() override;
    void Collision() override;

    void Open();
    void UpdateScale();
    void SetScale(float length, float width);

    DamagePeriods PenetrationDic;
    Vec2 authoredSize;
    float CurSpeed = 0, DeltaWidth = 0;
    bool AddedBuff = false;
};
