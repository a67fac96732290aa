#include "game/battle/missiles/hero/Missile_HeroThunderBolt.h"

#include "base/NotBuilt.h"

void Missile_HeroThunderBolt::InitWithStart() {
    NotBuilt("Missile_HeroThunderBolt::InitWithStart");
}
