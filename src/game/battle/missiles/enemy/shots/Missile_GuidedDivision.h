// A homing shot that scatters shots where it is stopped.
#pragma once

#include "game/battle/missiles/enemy/shots/Fragments.h"
#include "game/battle/missiles/enemy/shots/Missile_Guided.h"

class Missile_GuidedDivision : public Missile_Guided, public Fragments {
public:
    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;

private:
    void Collision() override;
};
