// A straight shot that, at an enemy or a wall, cuts short the wait of the delayed missiles in its launcher.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Hero_Division : public Missile {
public:
    std::vector<Ref<Missile>> ChildrenMissile;
    Ref<ParticleSystem> DivisionEffect;
    int ReflectCountBundle = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override;
    void CollideBlock(Block& block) override;

private:
    void Move() override;

    void Divide();
};
