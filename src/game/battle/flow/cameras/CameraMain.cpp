/*
 * Fits the battle's view to the screen's shape and lays jolts over the follow movement. Shake only
 * sets powers and timers; OnUpdate follows with the current Offset and then steps the timers, so a
 * new jolt shows a frame later. The size is chosen before the base class measures it, as
 * ClearOfHud builds on that measure.
 */
#include "game/battle/flow/cameras/CameraMain.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

COMPONENT(CameraMain, FollowingCamera)

void CameraMain::OnCreate() {
    FollowingCamera::OnCreate();
    Instance = this;
}

void CameraMain::UpdateCamSize() {
    constexpr float WideAspect = 16.f / 9, WideSize = 3.6f;
    // A screen of 16:9 and wider keeps the size that the scene gives, also after a narrower one was measured.
    if (sceneSize == 0) sceneSize = Camera->OrthographicSize;
    const float aspect = Camera->Aspect();
    // At 4:3 the gap to 16:9 is 0.444, which gives 0.578 + 3.6 = 4.178.
    Camera->OrthographicSize = aspect < WideAspect ? Min((WideAspect - aspect) * 1.3f, 4.3f) + WideSize : sceneSize;
    FollowingCamera::UpdateCamSize();
}

Bounds CameraMain::ClearOfHud(Vec2 figure) const {
    const Vec2 half{CamWidth / 200, CamHeight / 200}, at = Position().XY() - Offset.XY();
    // World units to a unit of the canvas, which fits the narrower of the two.
    const float unit = Min(half.X * 2 / 1280, half.Y * 2 / 720);
    // A view of 12.8 by 7.2 makes a unit 0.01, so a common figure keeps 2.26 + 0.45 = 2.71 from
    // each side.
    const float side = HudSideStrip * unit + figure.X;
    return {at - half + Vec2(side, HudBottomStrip * unit), at + half - Vec2(side, HudTopStrip * unit + figure.Y)};
}

void CameraMain::OnUpdate() {
    if (Pause) return;
    Follow(Offset);
    UpdateShake();
}

void CameraMain::Shake(float xPower, float yPower, int speed, float duration) {
    ShakePowerX = xPower;
    ShakePowerY = yPower;
    ShakeSubTimer = ShakePeriod = 1 / float(speed);
    ShakeTimer = duration;
}

void CameraMain::UpdateShake() {
    if (ShakeTimer <= 0) return;
    ShakeTimer -= Time::Delta;
    ShakeSubTimer -= Time::Delta;
    if (ShakeSubTimer <= 0) {
        Offset = GetShakePos();
        // Adding the period, not setting it, carries a late frame's overshoot into the next jolt.
        ShakeSubTimer += ShakePeriod;
    }
    if (ShakeTimer <= 0) Offset = {};
}

Vec3 CameraMain::GetShakePos() const {
    const float x = Random::Range(-ShakePowerX, ShakePowerX);
    // With no power on x the product is 0, so y has to change sides.
    const bool staysOnItsSide = Offset != Vec3() && x * Offset.X >= 0;
    if (!staysOnItsSide) return {x, Random::Range(-ShakePowerY, ShakePowerY)};
    return {x, Offset.Y >= 0 ? Random::Range(-ShakePowerY, 0.f) : Random::Range(0.f, ShakePowerY)};
}
