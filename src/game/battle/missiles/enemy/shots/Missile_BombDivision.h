// A bomb that also scatters shots where it lands.
#pragma once

#include "game/battle/missiles/enemy/shots/Fragments.h"
#include "game/battle/missiles/enemy/shots/Missile_Bomb.h"

class Missile_BombDivision : public Missile_Bomb, public Fragments {
public:
    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Collision() override;
};
