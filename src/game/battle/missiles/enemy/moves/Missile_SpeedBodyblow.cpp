/*
 * Turns its owner to TempTargetDir and sets, once, the speed that covers the distance to the
 * target within the moving time.
 */
#include "game/battle/missiles/enemy/moves/Missile_SpeedBodyblow.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_SpeedBodyblow, Missile_Rush)

void Missile_SpeedBodyblow::Move() {
    if (state.IsFirstFrame()) {
        Begin();
        Parent->SetDir(Parent->TempTargetDir.XY());
        Speed = SpeedToReachTarget();
    }
    if (UpdateCharge()) CheckParentAndDestroy();
}

void Missile_SpeedBodyblow::UpdateTracing() {
    if (TracingTarget) TraceTarget();
}

void Missile_SpeedBodyblow::StopAttack() {
    // Shown here whatever CollisionMissilesSettedWithRandom says.
    ShowCollisionMissiles();
    Missile_Rush::StopAttack();
}
