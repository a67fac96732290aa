/*
 * Runs each tween as a routine of its own, which typically waits out its delay, reads where the
 * object stands and then writes an interpolated value once a frame. Progress supplies the fraction
 * for most of them; the decelerating and curved moves keep their own speed. Starting a tween does
 * not stop an earlier one, so two that change the same property both go on writing it. Curved
 * moves also share the Bezier fields, and MoveCallback is read only when a move ends.
 */
#include "game/ui/UI_Mover.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(UI_Mover, Component, IsRotateY, RotateSpeedY)

namespace {

enum class Easing { Linear, Accelerating };

float FrameTime(bool unscaled) {
    return unscaled ? Time::UnscaledDelta : Time::Delta;
}

// Unlike the engine's waits it counts the current frame, and takes no frame at all when there is nothing to wait for.
Routine CountDown(float delay, bool unscaled) {
    while (delay > 0) {
        delay -= FrameTime(unscaled);
        co_await NextFrame();
    }
}

Routine RunAfter(float delay, Action<> callback, bool unscaled) {
    co_await CountDown(delay, unscaled);
    callback();
}

} // namespace

// A tween's way from 0 to 1.
class UI_Mover::Progress {
public:
    Progress(Easing easing, float duration, float delay, bool unscaled)
        : easing(easing), duration(duration), delay(delay), unscaled(unscaled) {}

    Routine Delay() const { return CountDown(delay, unscaled); }
    bool HasArrived() const { return fraction >= 1; }
    bool HasTimeLeft() const { return elapsed < duration; }

    // Moves on by one frame and returns the fraction covered. When accelerating, speed grows from
    // 0 to 2 over the duration, about 1 on average, so the tween still takes the whole duration.
    // With a duration of 1 and frames of 0.25 s, speed runs 0.5, 1, 1.5 and fraction 0.125, 0.375,
    // 0.75; the fourth call has no time left and returns exactly 1.
    float Advance() {
        // Arrives at once, and keeps a zero duration out of the divisions below.
        if (duration <= 0) return fraction = 1;
        const float delta = FrameTime(unscaled);
        elapsed += delta;
        speed = easing == Easing::Linear ? 1 : speed + delta * (2 / duration);
        fraction += delta * speed / duration;
        return HasTimeLeft() ? Clamp01(fraction) : fraction = 1;
    }

private:
    Easing easing;
    float duration, delay;
    bool unscaled;
    float elapsed = 0, speed = 0, fraction = 0;
};

void UI_Mover::MoveTo(Vec3 tarPos, float duration, bool useLocalPos, float delay) {
    // Only a record: the routine has its own copy, so a later change of TargetPos does not steer
    // the move.
    TargetPos = tarPos;
    StartRoutine(Move(tarPos, {Easing::Linear, duration, delay, false}, useLocalPos, true));
}

void UI_Mover::MoveToWithDecel(Vec3 tarPos, float duration, float tarSpeed, float delay, bool useUnscaled) {
    StartRoutine(MoveWithDecel(tarPos, duration, tarSpeed, delay, useUnscaled));
}

void UI_Mover::MoveToWithAccel(Vec3 tarPos, float startSpeed, float durtaion, float delay, bool useLocalPos,
                               bool useUnscaled) {
    StartRoutine(Move(tarPos, {Easing::Accelerating, durtaion, delay, useUnscaled}, useLocalPos, false));
}

void UI_Mover::MoveToByBezier(Vec3 start, Vec3 end, Vec3 point_1, Vec3 point_2, float duration) {
    BezierStart = start;
    BezierEnd = end;
    BezierPoints[0] = point_1;
    BezierPoints[1] = point_2;
    StartRoutine(MoveAlongCurve(duration));
}

Vec3 UI_Mover::BezierCurve() const {
    // Each round replaces neighbouring points by the point between them at BezierRate, so four
    // become three, then two, then one. At a rate of 0.5, X values of 0, 0, 8, 8 become 0, 4, 8,
    // then 2, 6, then 4.
    Vec3 points[] = {BezierStart, BezierPoints[0], BezierPoints[1], BezierEnd};
    for (int left = Count(points) - 1; left > 0; --left)
        for (int i = 0; i < left; ++i)
            points[i] = Lerp(points[i], points[i + 1], BezierRate);
    return points[0];
}

void UI_Mover::ScaleTo(float scale, float duration, float delay, float curScale, bool useUnscaled) {
    // Without a start, Scale takes the object's own scale once the delay is over.
    const auto start = curScale > 0 ? std::optional(Vec3(curScale, curScale, 1)) : std::nullopt;
    StartRoutine(Scale(scale, start, {Easing::Linear, duration, delay, useUnscaled}));
}

void UI_Mover::ScaleToWithAccel(float scale, float duration, float delay, float curScale, bool useUnscaled) {
    const auto start = curScale > 0 ? std::optional(Vec3::All(curScale)) : std::nullopt;
    StartRoutine(Scale(scale, start, {Easing::Accelerating, duration, delay, useUnscaled}));
}

void UI_Mover::OpacityTo(float opa, float duration, float delay, bool useUnscaled) {
    StartRoutine(Fade(opa, {Easing::Linear, duration, delay, useUnscaled}));
}

void UI_Mover::OpacityToWithAccel(float opa, float duration, float delay) {
    StartRoutine(Fade(opa, {Easing::Accelerating, duration, delay, false}));
}

void UI_Mover::RotateY(float speed) {
    IsRotateY = true;
    RotateSpeedY = speed;
}

void UI_Mover::RotateYTo(float target, float duration, float delay, bool useUnscale) {
    StartRoutine(Turn(target, {Easing::Linear, duration, delay, useUnscale}));
}

void UI_Mover::PlaySoundWithDelay(const AudioClip& clip, float delay, float vol) {
    RunCallback(delay, {nullptr, [clip, vol] { JSoundMgr::Instance()->PlayEffect(clip, vol); }}, true);
}

void UI_Mover::ChangeParent(float delay, const Ref<SceneObject>& parent, bool worldPositionStays) {
    StartRoutine(Reparent(delay, parent, worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement));
}

void UI_Mover::RunCallback(float delay, const Action<>& callback, bool useUnscaled) {
    StartRoutine(RunAfter(delay, callback, useUnscaled));
}

void UI_Mover::OnUpdate() {
    // Repeat keeps the angle below 360: 350 plus a step of 20 gives 10.
    if (IsRotateY) Object().SetLocalRotationY(Repeat(Object().LocalRotationY() + Time::Delta * RotateSpeedY, 360));
}

Routine UI_Mover::Move(Vec3 target, Progress progress, bool isLocal, bool callsBack) {
    co_await progress.Delay();
    const Vec2 start = (isLocal ? Object().LocalPosition() : Position()).XY();
    while (!progress.HasArrived()) {
        const Vec2 place = Lerp(start, target.XY(), progress.Advance());
        isLocal ? Object().SetLocalPosition(place) : SetPosition(place);
        co_await NextFrame();
    }
    // Comes one frame after the last step, because the loop waits once more before it ends.
    if (callsBack) MoveCallback();
}

Routine UI_Mover::MoveWithDecel(Vec3 target, float duration, float endSpeed, float delay, bool unscaled) {
    co_await CountDown(delay, unscaled);
    const Vec2 start = Position().XY();
    // Speed is in fractions of the way per second and falls evenly to endSpeed, so it averages 1 /
    // duration + endSpeed. With a duration of 2 and an endSpeed of 0.5 it falls from 1.5 to 0.5,
    // enough to cover the way twice; the Min below then holds the object at the target.
    float speed = 2 / duration + endSpeed, fraction = 0;
    const float braking = (endSpeed - speed) / duration;
    for (float elapsed = 0; elapsed < duration;) {
        const float delta = FrameTime(unscaled);
        fraction = Min(fraction + delta * speed, 1.f);
        speed += delta * braking;
        elapsed += delta;
        SetPosition(Lerp(start, target.XY(), fraction));
        co_await NextFrame();
    }
}

Routine UI_Mover::MoveAlongCurve(float duration) {
    for (float elapsed = 0, speed = 0; elapsed < duration;) {
        elapsed += Time::Delta;
        // Kept up for the whole duration, this gain takes the rate from 0 to about 1. The rate
        // adds to what BezierRate already held, so a move begun at 1 stays at the curve's end.
        speed += 2 / (duration * duration) * Time::Delta;
        BezierRate = Min(BezierRate + speed * Time::Delta, 1.f);
        SetPosition(BezierCurve());
        co_await NextFrame();
    }
    MoveCallback();
}

Routine UI_Mover::Scale(float target, std::optional<Vec3> start, Progress progress) {
    co_await progress.Delay();
    const Vec3 from = start.value_or(Object().LocalScale());
    while (!progress.HasArrived()) {
        Object().SetLocalScale(Lerp(from, Vec3::All(target), progress.Advance()));
        co_await NextFrame();
    }
}

Routine UI_Mover::Fade(float target, Progress progress) {
    co_await progress.Delay();
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) co_return;
    const float start = group->Alpha;
    // Goes by time, not arrival, so a duration of 0 leaves the alpha as it was.
    while (progress.HasTimeLeft()) {
        group->Alpha = Lerp(start, target, progress.Advance());
        co_await NextFrame();
    }
}

Routine UI_Mover::Turn(float target, Progress progress) {
    co_await progress.Delay();
    // The turn runs straight between the two numbers, not the shorter way round: from 350 to 10 it
    // passes 180.
    const float start = Repeat(Object().LocalRotationY(), 360);
    while (!progress.HasArrived()) {
        Object().SetLocalRotationY(Lerp(start, target, progress.Advance()));
        co_await NextFrame();
    }
}

Routine UI_Mover::Reparent(float delay, Ref<SceneObject> parent, Keep keep) {
    co_await Seconds(delay);
    Object().SetParent(parent, keep);
}
