// The plain shot of the hero's side. It does what its template says, and takes nothing from the skill cards.
#pragma once

#include "game/battle/missiles/hero/bases/PiercingShot.h"

class Missile_Hero : public PiercingShot {
public:
    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Move() override;
    void UpdateGuided() override;
    bool SeesThroughWalls() const override { return SkipWall; }

    void Retarget();
};
