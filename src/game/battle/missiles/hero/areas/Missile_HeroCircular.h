// A blade that circles the hero and wears out after so many strikes. Its orbit starts from the hero even when it turns
// about a parent missile.
#pragma once

#include "game/battle/missiles/enemy/areas/Missile_Circular.h"

class Missile_HeroCircular : public Missile_Circular {
private:
    void UpdatePosition() override;
};
