// A beam that grows from where it was fired, pulses in width, hurts one victim, and in the end thins to nothing.
#pragma once

#include "game/battle/missiles/Beam.h"

class Missile_Laser : public Beam {
public:
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }

protected:
    void Move() override;
};
