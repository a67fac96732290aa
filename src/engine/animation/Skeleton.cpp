/*
 * Plays a skeleton's animations and draws the result. Play and Queue turn names into Playback
 * records; the frame loop's Advance moves the current one on, raises Completed and then starts the
 * next in the queue. Draw samples the current clip at its time, blends in the one before during a
 * short fade, and sends a sprite for each piece with a picture. Any Play, Clear or SetData marks
 * the skeleton as directed, which keeps OnCreate from starting the default animation over it.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonPose.h"
#include "engine/frame/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float CrossFadeSeconds = 0.1f;

void SuitForUI(Skeleton& skeleton) {
    skeleton.ArtPerUnit = 1;
    skeleton.RealTime = true;
}

void FinishFigure(SceneObject& object) {
    SuitForUI(*object.GetComponent<Skeleton>());
}

} // namespace

COMPONENT(Skeleton, Drawable, data, Animation, Loop, TimeScale, RealTime, Tint, FlipX, ArtPerUnit, Fit, skin)
ELEMENT(skeleton, .Components = {"Skeleton"})
ELEMENT(figure, .HasRect = true, .Components = {"Skeleton"}, .Finish = FinishFigure)

Ref<Skeleton> Skeleton::Create(SkeletonData data, const Ref<SceneObject>& parent) {
    const Ref<Skeleton> skeleton = SceneObject::Create("skeleton", parent)->AddComponent<Skeleton>();
    skeleton->SetData(data);
    // SetData has just marked the skeleton as directed, so OnCreate would no longer start the
    // default animation.
    if (data.HasAnimation(skeleton->Animation)) skeleton->Play(skeleton->Animation, true);
    return skeleton;
}

Ref<Skeleton> Skeleton::CreateForUI(SkeletonData data, const Ref<SceneObject>& parent) {
    const Ref<Skeleton> skeleton = Create(data, parent);
    SuitForUI(*skeleton);
    skeleton->Object().Rect();
    return skeleton;
}

void Skeleton::OnCreate() {
    if (!wasDirected && HasAnimation(Animation)) Play(Animation, Loop);
}

void Skeleton::SetData(SkeletonData value) {
    data = value;
    skin.clear();
    Clear();
}

void Skeleton::SetSkin(Skin value) {
    // A skin holds one picture per attachment under the same index, and Draw looks them up without
    // checking the range.
    if (!value.empty() && value.size() != data.Definition().Attachments.size())
        throw std::invalid_argument("the skin does not fit the skeleton \"" + data.Name() + "\"");
    skin = std::move(value);
}

Skeleton::Playback Skeleton::Prepare(std::string_view name, bool loop) const {
    // An unknown name still gives a Playback. Having no clip, its length is 0, so the next Advance
    // completes it and the queue goes on. Its loop flag is dropped, because Advance would divide
    // by that length.
    const SkeletonClip* clip = data.Definition().FindClip(name);
    if (!clip) Log::Warning("The skeleton \"" + data.Name() + "\" has no animation \"" + std::string(name) + "\"");
    return {.Name = std::string(name), .Clip = clip, .Loop = loop && clip};
}

void Skeleton::Begin(Playback next) {
    // Only a loop that has already moved fades out; after a one-shot animation the next pose
    // appears at once. Advance leaves previous alone, so the old pose stands still while it fades.
    const bool canFade = current.Elapsed > 0 && current.Loop;
    previous = canFade ? std::move(current) : Playback();
    current = std::move(next);
    wasDirected = true;
}

void Skeleton::Play(std::string_view name, bool loop) {
    Begin(Prepare(name, loop));
    queue.clear();
}

void Skeleton::Queue(std::string_view name, bool loop, float delay) {
    // With nothing before it there is no start to count from, so the delay is not used.
    if (current.Name.empty()) return Play(name, loop);
    queue.push_back(Prepare(name, loop));
    queue.back().Delay = delay;
}

void Skeleton::Restart() {
    // The name passed on lies inside current; Prepare copies it before Begin replaces current.
    if (!current.Name.empty())
        Play(current.Name, current.Loop);
    else if (HasAnimation(Animation))
        Play(Animation, Loop);
    // Begin may have kept the interrupted loop, which would blend into the fresh start.
    previous = {};
}

void Skeleton::Clear() {
    current = previous = {};
    queue.clear();
    wasDirected = true;
}

float Skeleton::Duration() const {
    return current.Clip ? current.Clip->Duration : 0;
}

void Skeleton::OnLateUpdate() {
    Advance((RealTime ? Time::UnscaledDelta : Time::Delta) * TimeScale);
}

void Skeleton::Advance(float seconds) {
    if (current.Name.empty()) return;
    current.Elapsed += seconds;
    // Elapsed is not wrapped, so 1.2 s into a loop of 0.5 s counts two laps, and Completed is
    // raised only when the count grows. A one-shot counts 0 or 1.
    const int completions = current.Loop ? static_cast<int>(current.Elapsed / Duration()) : IsComplete();
    if (completions > current.Completions) {
        current.Completions = completions;
        const std::string finished = current.Name; // a listener may start another
        Completed(finished);
    }
    // Comes after the listeners, so it judges whatever is current by then; a Play among them has
    // emptied the queue.
    StartQueuedIfDue();
}

void Skeleton::StartQueuedIfDue() {
    if (queue.empty()) return;
    // Without a delay the wait is one length of the current animation, even if that loops. If that
    // length has already passed, the next Advance starts the queued one.
    const float due = queue.front().Delay > 0 ? queue.front().Delay : Duration();
    if (current.Elapsed < due) return;
    Begin(std::move(queue.front()));
    queue.erase(queue.begin());
}

float Skeleton::Playback::ClipTime() const {
    if (!Clip) return 0;
    // A loop wraps into its clip, and a one-shot holds its last pose.
    return Loop ? std::fmod(Elapsed, Clip->Duration) : std::min(Elapsed, Clip->Duration);
}

Affine Skeleton::FigureToObject() const {
    const Vec2 mirror(FlipX ? -1 : 1, 1);
    if (!Fit || !Object().HasRect()) return Affine::From({}, 0, mirror / ArtPerUnit);

    const Bounds figure = data.RestBounds(), room = Rect().LocalBounds();
    // A figure without extent gives nothing to divide by.
    if (figure.Width() <= 0 || figure.Height() <= 0) return {};
    // The smaller ratio keeps the proportions and fits both ways: 100 x 200 in a room of 300 x 300
    // is scaled by 1.5.
    const Vec2 scale = mirror * std::min(room.Width() / figure.Width(), room.Height() / figure.Height());
    // The scale includes the mirror, so a flipped figure is centred too.
    return Affine::From(room.Center() - figure.Center() * scale, 0, scale);
}

// The pose is worked out only here, so a frame that is not drawn costs a skeleton next to nothing.
void Skeleton::Draw(DrawList& list) {
    if (!data || Tint.A <= 0) return;
    // One pair serves every skeleton, so Draw must not run on two threads at once.
    static SkeletonPose pose, fadingPose;
    const SkeletonDefinition& definition = data.Definition();
    pose.Sample(definition, current.Clip, current.ClipTime());
    if (previous.Clip && current.Elapsed < CrossFadeSeconds) {
        fadingPose.Sample(definition, previous.Clip, previous.ClipTime());
        // The old pose's share falls in a straight line: 0.025 s in, it is still 0.75.
        pose.BlendTowards(fadingPose, 1 - current.Elapsed / CrossFadeSeconds);
    }

    const Affine toWorld = Object().WorldTransform() * FigureToObject();
    // Alpha 1 leaves transparency to Tint, whatever FlashColor holds.
    const Color tint = Tint * Lerp(Color::White, FlashColor.WithAlpha(1), Flash);
    for (const SkeletonPose::Piece& piece : pose.Pieces(definition)) {
        const Sprite picture = skin.empty() ? definition.Attachments[piece.Attachment].Picture : skin[piece.Attachment];
        if (!picture) continue;
        list.SetTransform(toWorld * piece.ToFigure);
        list.AddSprite(picture, picture.Area(1),
                       {.Tint = tint * piece.Tint, .Additive = piece.Additive, .Flash = Flash});
    }
}
