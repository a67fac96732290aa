/*
 * Starts the hero's barrier for Duration on the first frame. The missile's own alive time is
 * separate, and its owner must be a JHero.
 */
#include "game/battle/missiles/hero/Missile_HeroBarrier.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/Barrier.h"
#include "game/battle/entities/hero/JHero.h"

COMPONENT(Missile_HeroBarrier, Missile, Duration)

void Missile_HeroBarrier::Move() {
    if (state.IsFirstFrame()) {
        Parent.As<JHero>()->Barrier->InitBarrier(Duration);
        PlayFireSound();
    }
    EndAtAliveTime();
}
