// A shot that stops on the first enemy that it hits, and goes on draining it for a while.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_Tracer;

class Missile_HeroLeech : public Missile {
public:
    float SpeedDecTime = 1; // its life after the first strike
    float DamagePeriod = 0.5f;
    bool IncScaleWithDamage = false;
    float ScaleIncSize = 1.2f, ScaleIncDuration = 0.25f;
    // Follows the victim. It comes before the leech in its launcher.
    Ref<Missile_Tracer> MissileTracer;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Move() override;

    void UpdateDecSpeed();
    Routine IncScale(float duration, float tarScale);

    bool StartDecSpeed = false, RunIncScale = false;
    DamagePause damageTimer;
    float DecTimer = 0, CurSpeed = 0;
};
