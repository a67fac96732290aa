// What the homing kinds share, as a second base beside Missile: for a while the missile looks at its target now and
// then, and turns at a limited rate towards where it saw it. Each kind decides whom it follows and when it gives up.
#pragma once

#include "base/math/Vector.h"

namespace Entity {
class StateClock;
}

struct Homing {
    // Times in the move state, and the seconds between two looks.
    float StartTracingTime = 0.1f, EndTracingTime = 1, UpdateTracingTime = 3;
    float EndTracingDistance = 1;
    float MaxRotationDegree = 180; // a second

    bool IsTracingOn = false;
    float TracingTimer = 0; // until the next look; the kind counts it down
    Vec2 TargetDir;

    void ResetHoming();
    // Switches homing on when its time has come, and tells whether it is on.
    bool IsHoming(Entity::StateClock& clock);
    // True when a look is due, and then schedules the next.
    bool TakeLook();
    // The direction after this frame's turn towards TargetDir. A zero TargetDir turns nothing.
    Vec2 Steered(Vec2 dir, float degreesPerSecond) const;
};
