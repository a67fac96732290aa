// The camera of the battle. It shakes at great moments, and stands still while the battle is paused.
#pragma once

#include "game/battle/flow/cameras/FollowingCamera.h"

class CameraMain : public FollowingCamera {
public:
    static inline Ref<CameraMain> Instance;

    bool Pause = false;
    Vec3 Offset; // of the current jolt
    float ShakeTimer = 0, ShakeSubTimer = 0, ShakePeriod = 0, ShakePowerX = 0, ShakePowerY = 0;

    // The HUD's strips, in units of the canvas, which is laid out for 1280 x 720 and grows wider or higher: the extra
    // skills' buttons and the tallies down one side and the stick's room down the other, the level's bar and the
    // boss's gauge under the top, and the special skills' row along the bottom. A figure of a common size is this wide
    // about its feet, and its bar stands this high above them.
    static constexpr float HudSideStrip = 226, HudTopStrip = 118, HudBottomStrip = 76;
    static constexpr float FigureHalfWidth = 0.45f, FigureHeight = 1.5f;

    // A screen narrower than 16:9 is shown more of the map's height.
    void UpdateCamSize() override;
    // Where a figure's feet may stand, with the camera where it is, for the figure and its bar to show whole and clear
    // of the HUD, in a window of any shape and with the stick on either side.
    // `figure` is half its width and the height of its bar's top over its feet.
    Bounds ClearOfHud(Vec2 figure = {FigureHalfWidth, FigureHeight}) const;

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
