// A shot whose children, waiting out their delays in the same launcher, are let go as soon as it hits something.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Division : public Missile {
public:
    std::vector<Ref<Missile>> ChildrenMissile;
    Ref<ParticleSystem> DivisionEffect;
    float TimeLockCollision = 2; // how long the children spare its victim

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override;
    void CollideBlock(Block& block) override;
    void PlayDivisionEffect();

private:
    void Move() override;

    void Divide();
};
