/*
 * Plays a clip by giving each of its tracks a binding with the same index, then moving one clock
 * and applying each track through its binding at that time. Play lets go of the clip before, binds
 * the new one and takes its first pose through Rewind; OnUpdate moves the clock and poses again.
 */
#include "engine/render/effects/ClipPlayer.h"

#include "engine/frame/Lifecycle.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/AnimationClip.h"
#include "engine/render/effects/ClipTrack.h"
#include "engine/scene/Reflect.h"

#include <algorithm>
#include <cmath>

COMPONENT(ClipPlayer, Component, OPTIONAL(Clip), PlayOnShow, Speed, Unscaled)

std::vector<Ref<AnimationClip>> ClipPlayer::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (SceneObject* child : Object().ChildPointers())
        if (Ref<AnimationClip> clip = child->GetComponent<AnimationClip>()) clips.push_back(clip);
    return clips;
}

bool ClipPlayer::Play() {
    if (Clip) return Play(Clip);
    std::vector<Ref<AnimationClip>> clips = Clips();
    return !clips.empty() && Play(clips.front());
}

bool ClipPlayer::Play(std::string_view name) {
    for (const Ref<AnimationClip>& clip : Clips())
        if (clip->Name() == name) return Play(clip);
    return false;
}

bool ClipPlayer::Play(const Ref<AnimationClip>& clip) {
    if (!clip) return false;
    Unbind();
    tracks = clip->Tracks().data();
    for (const ClipTrack& track : clip->Tracks())
        Bind(track, Object());
    length = clip->Length();
    // A clip of no length cannot loop, since the remainder by zero in OnUpdate would give no
    // usable time.
    looping = clip->Loop && length > 0;
    playing = true;
    Rewind();
    return true;
}

void ClipPlayer::Unbind() {
    // Release comes before the bindings are overwritten, or what a position track has added would
    // stay in its object.
    for (size_t i = 0; i < bindingCount; ++i)
        Binding(i).Release();
    for (ClipBinding& binding : inlineBindings)
        binding = {};
    moreBindings.clear();
    bindingCount = 0;
}

void ClipPlayer::Bind(const ClipTrack& track, SceneObject& root) {
    ClipBinding binding(track, root);
    if (bindingCount < InlineBindings)
        inlineBindings[bindingCount] = std::move(binding);
    else
        moreBindings.push_back(std::move(binding));
    ++bindingCount;
}

void ClipPlayer::Rewind() {
    time = 0;
    Pose();
}

void ClipPlayer::OnShow() {
    if (PlayOnShow) Play();
}

void ClipPlayer::OnUpdate() {
    if (!playing) return;
    time += (Unscaled ? std::min(Time::UnscaledDelta, Time::LongestFrame) : Time::Delta) * Speed;
    if (looping) time = std::fmod(time, length);
    // Set before the pose: a clip that game code starts from within Pose sets playing itself, and
    // a later write would undo that. A clip that ends still gets this last pose, so one of length
    // 0.5 is posed at 0.52 and then rests.
    playing = time < length;
    Pose();
}

// By index, since showing an object can reach game code that plays another clip.
void ClipPlayer::Pose() {
    static_assert(2 * sizeof(ClipBinding) == CacheLine &&
                  __builtin_offsetof(ClipPlayer, inlineBindings) == CacheLine + sizeof(ClipBinding));
    // Comes before any Apply writes to a target, and costs one comparison while the count stands
    // still.
    if (reclaimsSeen != Lifecycle::Reclaims()) {
        reclaimsSeen = Lifecycle::Reclaims();
        for (size_t i = 0; i < bindingCount; ++i)
            Binding(i).LetGoIfFreed();
    }
    for (size_t i = 0; i < bindingCount; ++i)
        Binding(i).Apply(tracks[i], time);
}
