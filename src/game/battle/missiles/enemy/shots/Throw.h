// What the thrown kinds share, as a second base beside Missile: a marked landing point, an arc to it, and a blast.
#pragma once

#include "base/math/Vector.h"
#include "engine/scene/Ref.h"

class Missile;

struct Throw {
    float MaxJumpPower = 10, JumpPower = 0;
    int Accuracy = 100; // in percent
    Vec3 TargetPos;
    Ref<SceneObject> TargetMark;
    Ref<Missile> ExplosionEffect;
    // Seconds after the landing: until the thrown thing is as harmless as in flight, and until it ends.
    float EnableTime = 0.1f, Duration = 1;

protected:
    void ResetThrow(Missile& thrown);
    void Scatter();
    // Sets JumpPower for an arc that lasts so long, and gives the gravity that goes with it.
    float FitArc(float flightTime);
    void TakeOff(Missile& thrown);
    // One frame of the arc; the landing brings the collision state.
    void FollowArc(Missile& thrown);
    void Explode(Missile& thrown);
};
