// A shield that circles the hero and stops the enemy shots that it touches. It also strikes an enemy at every physics
// step, so its template wants NoDamage or a very small PowerMulti.
#pragma once

#include "game/battle/missiles/OrbitingMissile.h"

class Missile_HeroCircular_Eraser : public OrbitingMissile {
public:
    bool IsCollidable(const JObject& obj) const override { return CanHit(); }
    void Collide(JObject& obj, int64_t damage) override {}
    void OnTriggerStay(Collider& other) override;

private:
    void CheckOutOfMap() override {}
    void UpdatePosition() override { SetPosition(Center() + OffsetFromParent); }
    void UpdateRotation() override;

    Vec3 Center() const;
};
