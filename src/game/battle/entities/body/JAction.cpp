/*
 * Runs each reaction as a routine spread over frames. Both set the parent's LockBasePos at the
 * start and clear it at their end, so BasePos can stay behind meanwhile.
 */
#include "game/battle/entities/body/JAction.h"

#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/JObject.h"

COMPONENT(JAction, Component)

void JAction::Knockback(Vec3 dir, float duration, float speed, float mass) {
    if (mass >= ImmovableMass) return;
    // The latest time starts at minus infinity, so the first knock-back always passes this test.
    if (Physics::Now() < LatestKnockbackTime + Entity::GameConstant::CoolTimeKnockback) return;
    LatestKnockbackTime = Physics::Now();
    Parent->LockBasePos = true;
    StartRoutine(Push(dir.XY(), duration / mass, speed));
}

Routine JAction::Push(Vec2 dir, float duration, float speed) {
    for (float remaining = duration; remaining > 0;) {
        remaining -= Time::Delta;
        // The velocity is set again each frame, so that other movement code does not end the push
        // early.
        Parent->Move(dir, speed);
        co_await NextFrame();
    }
    Parent->Stop();
    Parent->LockBasePos = false;
}

void JAction::Vibe(float mass) {
    Parent->LockBasePos = true;
    if (Target->IsActive()) StartRoutine(Shake(mass));
}

Routine JAction::Shake(float mass) {
    for (const float side : {1.f, -1.f, 1.f}) {
        const float x = side * Random::Range(0.04f, 0.08f);
        const Vec3 jolt = Vec3(x, Random::Range(-0.04f, 0.04f)) / mass;
        Target->Move(jolt);
        co_await NextFrame();
        // Undoing exactly the same jolt leaves the figure where it was, after three jolts over six
        // frames.
        Target->Move(-jolt);
        co_await NextFrame();
    }
    Parent->LockBasePos = false;
}
