// The camera of the battle. It shakes at great moments, and stands still while the battle is paused.
#pragma once

#include "game/battle/flow/cameras/FollowingCamera.h"

class CameraMain : public FollowingCamera {
public:
    static inline Ref<CameraMain> Instance;

    bool Pause = false;
    Vec3 Offset; // of the current jolt
    float ShakeTimer = 0, ShakeSubTimer = 0, ShakePeriod = 0, ShakePowerX = 0, ShakePowerY = 0;

    // A screen narrower than 16:9 is shown more of the map's height.
    void UpdateCamSize() override;

    // A new shake replaces the one that is running. `speed` is in jolts a second.
    void Shake(float xPower, float yPower, int speed, float duration);
    void ShakeDamaged() { Shake(0, 0.04f, 40, 0.2f); }
    void ShakeLevelUp() { Shake(0.06f, 0, 10, 0.3f); }
    void ShakePortal() { Shake(0.04f, 0.04f, 40, 0.6f); }
    void ShakeBossDying() { Shake(0.1f, 0.1f, 20, 0.5f); }
    // A jolt that changes sides on at least one axis.
    Vec3 GetShakePos() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateShake();

    // The orthographic size that the scene gives.
    float sceneSize = 0;
};
