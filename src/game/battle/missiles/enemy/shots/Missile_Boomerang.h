// Flies out until a negative Accel or a wall turns it, and comes back to its start. It strikes once each way.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Boomerang : public Missile {
public:
    bool ReverseSpeed = false;
    float CurSpeed = 0; // negative on the way back

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }
    void OnSolidContact(const ::Collision& contact) override;
    void CollideBlock(Block& block) override { TurnAtWall(); }

private:
    void Move() override;
    void Collision() override;

    void TurnBack();
    void TurnAtWall();
};
