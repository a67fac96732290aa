/*
 * Takes its whole step inside Move, by frame time, and only when Steer allows it.
 */
#include "game/battle/missiles/hero/shots/Missile_HeroWithOption2.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"

COMPONENT(Missile_HeroWithOption2, OptionShot)

void Missile_HeroWithOption2::Move() {
    if (!Steer()) return;
    Advance(Speed, Time::Delta);
    EndAtAliveTime();
}
