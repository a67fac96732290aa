// Clings to one enemy and hurts it again and again. Its hit list is the other way round: it holds whom it may hit.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_Tracer : public Missile {
public:
    float StartTime = 0.1f, EndTime = 2;
    float DamagePeriod = 0.5f;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void SetTarget(const Ref<JEnemy>& target);
    // False when the target is gone.
    bool UpdatePos();

    bool IsCollidable(const JObject& obj) const override { return IsEnable && HasHit(obj) && !damageTimer.IsRunning(); }
    void Collide(JObject& obj, int64_t damage) override { damageTimer.Start(DamagePeriod); }

private:
    void OnCreate() override;
    void Move() override;

    DamagePause damageTimer;
};
