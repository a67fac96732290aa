// A breath that burns the first few enemies in it, each once a period.
#pragma once

#include "game/battle/missiles/hero/bases/LeapingMissile.h"

class Missile_HeroFireBreath : public LeapingMissile {
public:
    int PenetrationCountBundle = 0; // victims after the first
    bool LockPenetration = false;

    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override { StartPeriodOf(obj); }

private:
    void LeapTo(const Ref<JEnemy>& next) override;
};
