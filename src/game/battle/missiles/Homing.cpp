/*
 * Turns a direction towards a target bit by bit, with looks spaced by a timer and each turn capped
 * by a rate.
 */
#include "game/battle/missiles/Homing.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "game/framework/StateMachine.h"

void Homing::ResetHoming() {
    IsTracingOn = false;
    TracingTimer = 0;
}

bool Homing::IsHoming(Entity::StateClock& clock) {
    if (clock.IsOverTime(StartTracingTime)) IsTracingOn = true;
    return IsTracingOn;
}

bool Homing::TakeLook() {
    if (TracingTimer > 0) return false;
    // Adding keeps the overrun: from -0.02, a period of 3 leaves 2.98 seconds.
    TracingTimer += UpdateTracingTime;
    return true;
}

Vec2 Homing::Steered(Vec2 dir, float degreesPerSecond) const {
    if (TargetDir == Vec2()) return dir;
    const float limit = degreesPerSecond * Time::Delta;
    // At 180 degrees a second, a frame of 0.02 seconds turns it by 3.6 degrees at most.
    return dir.Rotated(Clamp(SignedDegrees(dir, TargetDir), -limit, limit));
}
