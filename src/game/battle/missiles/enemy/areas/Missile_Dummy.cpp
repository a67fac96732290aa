/*
 * Aims once, then waits out its alive time; hits go to ParentMissile.
 */
#include "game/battle/missiles/enemy/areas/Missile_Dummy.h"

#include "engine/scene/Reflect.h"

COMPONENT(Missile_Dummy, Missile)

void Missile_Dummy::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    EndAtAliveTime();
}
