// A ball that hovers beside the hero and now and then strikes an enemy through a beam. The missile itself is the far
// end of that beam: it searches in the move state, and sits on its target in move2.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_HeroTurret : public Missile {
public:
    Vec3 OffsetFromParent{0, 1.5f, 0};
    float TargetRange = 3;
    float PeriodTargeting = 1, TimeAttack = 1, DamagePeriod = 0.5f;
    Ref<SceneObject> EffectLine, EffectBall, EffectSpark;
    Ref<Skeleton> SpineAnimation;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

    // Of those in range of the ball, the nearest to where it last struck.
    Ref<JEnemy> GetTarget(float range);

private:
    void OnCreate() override;
    void Move() override;
    void Move2() override;

    void SetAttacking(bool isOn);
    void Hover();
    void Search();

    DamagePeriods PenetrationDic;
    Vec3 OffsetRandom;        // where the ball hovers, from the parent
    float TimerTargeting = 0; // runs on from one launch to the next
};
