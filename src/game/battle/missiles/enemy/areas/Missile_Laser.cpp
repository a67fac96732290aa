/*
 * Aims once, then spins and stretches each frame until AliveTime moves it to the collision state.
 */
#include "game/battle/missiles/enemy/areas/Missile_Laser.h"

#include "engine/scene/Reflect.h"

COMPONENT(Missile_Laser, Beam)

void Missile_Laser::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    Spin();
    Stretch();
    if (HasReached(AliveTime)) state.ChangeState(MissileState::collision);
}
