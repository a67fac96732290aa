// A shot that no victim stops. It hurts each of them once, or once a period.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class Missile_MultiHit : public Missile {
public:
    int ReflectCountBundle = 0;
    // It halts for a moment at each hit.
    bool IsStoppedWithPenetration = false;
    float TimeStoppedWithPenetration = 0.1f;
    float MultiSpeed = 1;
    bool AllowDamagePeriod = false;
    float DamagePeriod = 0.5f;
    DamagePeriods PenetrationDic;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override;

protected:
    void Move() override;

    Routine StopWithPenetration(float seconds);
};
