// A shot on a curve: it turns at a rate that falls steadily, so its path opens into a spiral or bends back.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Tornado : public Missile {
public:
    // Degrees added to its aim; degrees a second at first; and how much that rate loses each second.
    float InitAngle = 0, InitDelta = 0, Delta = 0;
    float CurAngle = 0, CurDelta = 0;

    void UpdateDir();

private:
    void Move() override;
    void Collision() override;
};
