// A stream that strikes each enemy once, one a period. Its leaps spare all who were struck along the chain.
#pragma once

#include "game/battle/missiles/hero/bases/LeapingMissile.h"

class Missile_HeroMagmaRush : public LeapingMissile {
public:
    bool IsCollidable(const JObject& obj) const override {
        return Missile::IsCollidable(obj) && !damageTimer.IsRunning();
    }
    void Collide(JObject& obj, int64_t damage) override;

    void AddHittedIdxesWithChainCount(const std::vector<std::string>& targets);
    void AddHittedIdxWithChainCount(const std::string& idx) { AddHittedIdxesWithChainCount({idx}); }

private:
    void LeapTo(const Ref<JEnemy>& next) override;
};
