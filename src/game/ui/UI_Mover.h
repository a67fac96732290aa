#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

// Moves, scales, turns and fades its object. Each tween plays once and runs beside the others until it ends or the
// object is hidden. It reads its start value when its delay is over, so a sequence is built from delays.
// Tweens count game time unless they are told to use real ("unscaled") time.
class UI_Mover : public Component {
public:
    Vec3 TargetPos;
    float Speed = 0;
    Vec3 Dir;
    // Runs when MoveTo or MoveToByBezier ends.
    Action<> MoveCallback;

    bool IsRotateY = false;
    float RotateSpeedY = 0;

    // How far along the curve the object is. Set it back to 0 before another curved move.
    float BezierRate = 0;
    Vec3 BezierStart, BezierEnd, BezierPoints[2];

    void MoveTo(Vec3 tarPos, float duration, bool useLocalPos = false, float delay = 0);
    // In the world. A `tarSpeed` above 0 makes it arrive early.
    void MoveToWithDecel(Vec3 tarPos, float duration, float tarSpeed = 0, float delay = 0, bool useUnscaled = false);
    // Always starts from rest, whatever `startSpeed` says.
    void MoveToWithAccel(Vec3 tarPos, float startSpeed, float durtaion, float delay = 0, bool useLocalPos = false,
                         bool useUnscaled = false);
    void MoveToByBezier(Vec3 start, Vec3 end, Vec3 point_1, Vec3 point_2, float duration);
    Vec3 BezierCurve() const;

    // These start from `curScale` when it is above 0.
    void ScaleTo(float scale, float duration, float delay = 0, float curScale = 0, bool useUnscaled = false);
    void ScaleToWithAccel(float scale, float duration, float delay = 0, float curScale = 0, bool useUnscaled = false);

    // These need a canvas group on the object.
    void OpacityTo(float opa, float duration, float delay = 0, bool useUnscaled = false);
    void OpacityToWithAccel(float opa, float duration, float delay = 0);

    // Spins, in degrees a second, until IsRotateY is cleared.
    void RotateY(float speed);
    void RotateYTo(float target, float duration, float delay = 0, bool useUnscale = false);

    // The delay is in real time.
    void PlaySoundWithDelay(const AudioClip& clip, float delay, float vol = 0.6f);
    void ChangeParent(float delay, const Ref<SceneObject>& parent, bool worldPositionStays = true);
    void RunCallback(float delay, const Action<>& callback, bool useUnscaled = false);

private:
    class Progress;

    void OnUpdate() override;

    Routine Move(Vec3 target, Progress progress, bool isLocal, bool callsBack);
    Routine MoveWithDecel(Vec3 target, float duration, float endSpeed, float delay, bool unscaled);
    Routine MoveAlongCurve(float duration);
    Routine Scale(float target, std::optional<Vec3> start, Progress progress);
    Routine Fade(float target, Progress progress);
    Routine Turn(float target, Progress progress);
    Routine Reparent(float delay, Ref<SceneObject> parent, Keep keep);
};
