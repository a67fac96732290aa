/*
 * Flies a shot whose heading and turning rate are both advanced in each frame before it moves.
 */
#include "game/battle/missiles/enemy/shots/Missile_Tornado.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"

COMPONENT(Missile_Tornado, Missile, InitAngle, InitDelta, Delta)

void Missile_Tornado::Move() {
    if (state.IsFirstFrame()) {
        BeginAimed();
        CurDelta = InitDelta;
        CurAngle = Dir.Degrees() + InitAngle;
    }
    UpdateDir();
    Spin();
    FlyOn();
    EndAtAliveTime();
}

void Missile_Tornado::UpdateDir() {
    CurAngle += Time::Delta * CurDelta;
    // With InitDelta 180 and Delta 90 the turning stops after 2 seconds and then goes the other
    // way.
    CurDelta -= Time::Delta * Delta;
    SetDir(CurAngle);
}

void Missile_Tornado::Collision() {
    IsCollided = true;
    EndAndDisappear();
}
