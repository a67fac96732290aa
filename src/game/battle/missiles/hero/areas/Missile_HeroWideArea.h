// An area that strikes everyone in it once a period.
#pragma once

#include "game/battle/missiles/hero/bases/WindowedMissile.h"

class Missile_HeroWideArea : public WindowedMissile {
public:
    int MaxTarget = 0; // in one period; 0 is no limit
    bool TracingParent = false;

    bool IsCollidable(const JObject& obj) const override {
        return CanHit() && PenetrationDic.Admits(obj.Idx, MaxTarget);
    }
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Move() override;
};
