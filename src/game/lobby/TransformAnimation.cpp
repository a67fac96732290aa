/*
 * Runs a shake or a bounce as a routine that takes one small step at a time. The shake places the
 * object around the position that Begin stored and puts it back there at the end. The bounce keeps
 * no progress of its own but reads the object's current scale, which is why BeginBounce sets it to
 * 1 first.
 */
#include "game/lobby/TransformAnimation.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JLog.h"

COMPONENT(TransformAnimation, Component, _time, _distance, _delayBetweenShakes, _maxScale, _scaleOffSet)

namespace {

constexpr float LastBounceFactor = 1.1f;
constexpr float BounceRate = 10;

// Draws from the enclosing cube and rejects points outside the sphere, which keeps the directions
// even. About half the draws pass.
Vec3 PointInUnitSphere() {
    for (;;) {
        const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (point.SquaredLength() <= 1) return point;
    }
}

} // namespace

void TransformAnimation::Begin(float time) {
    StopAllRoutines();
    _startPos = Position();
    StartRoutine(Shake(time));
}

void TransformAnimation::BeginBounce(bool isLast) {
    if (isLast) JLog::Simple("!!!!!!");
    StopAllRoutines();
    SetScale(1);
    StartRoutine(Bounce(isLast));
}

Routine TransformAnimation::Shake(float time) {
    for (float timer = 0; timer < time;) {
        timer += Time::Delta;
        // Each jolt is measured from the stored start, not from the last jolt, so the offsets
        // don't add up.
        SetPosition(_startPos + PointInUnitSphere() * _distance);
        co_await (_delayBetweenShakes > 0 ? Seconds(_delayBetweenShakes) : NextFrame());
    }
    SetPosition(_startPos);
}

Routine TransformAnimation::Bounce(bool isLast) {
    const float peak = isLast ? _maxScale * LastBounceFactor : _maxScale;
    // Each step covers a share of the remaining distance, so the peak itself might never be
    // reached. With the defaults the climb stops at 1.1 and snaps to 1.2; the last bounce aims for
    // 1.32 and stops at 1.22.
    while (Object().LocalScale().X < peak - _scaleOffSet) {
        ApproachScale(peak);
        co_await NextFrame();
    }
    SetScale(peak);
    while (Object().LocalScale().X > 1 + _scaleOffSet) {
        ApproachScale(1);
        co_await NextFrame();
    }
    SetScale(1);
}

void TransformAnimation::SetScale(float scale) {
    Object().SetLocalScale({scale, scale, 0});
}

// Uses unscaled time, so the bounce keeps its pace when game time is slowed.
void TransformAnimation::ApproachScale(float target) {
    SetScale(Lerp(Object().LocalScale().X, target, Time::UnscaledDelta * BounceRate));
}
