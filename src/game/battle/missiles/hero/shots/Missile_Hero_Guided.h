// A shot that always homes, and picks another enemy when its own has died.
#pragma once

#include "game/battle/missiles/hero/bases/SeekingMissile.h"

class Missile_Hero_Guided : public SeekingMissile {
public:
    int ReflectCountBundle = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

private:
    void Move() override;
    void UpdateGuided() override;

    void UpdateTarget();
};
