// One step in a row of strikes along the aim. It keeps to the first enemy that it hits, and vanishes if the ground ends
// before its place.
#pragma once

#include "game/battle/missiles/hero/bases/WindowedMissile.h"

class Missile_HeroAnimationChain : public WindowedMissile {
public:
    int ChainIndex = 0;
    int ChainOffset = 0; // between two steps

    bool IsCollidable(const JObject& obj) const override;
    void Collide(JObject& obj, int64_t damage) override { StartPeriodOf(obj); }

    bool IsEnableToFire() const;
    bool IsOnNoVisitable() const;

private:
    void Move() override;

    float Reach() const { return float(ChainOffset * ChainIndex); }
    bool TakePlace();
};
