#pragma once

#include "engine/render/effects/ClipBinding.h"

#include <array>

class AnimationClip;

// Plays one clip at a time on its object and the descendants. Its own clips are those on its children.
// Switching it off holds the pose.
class ClipPlayer : public Component {
public:
    float Speed = 1;
    // Runs on while the game is paused.
    bool Unscaled = false;
    bool PlayOnShow = true;

    std::vector<Ref<AnimationClip>> Clips() const;

    // These start from the beginning and take the first pose at once. They return whether there is such a clip.
    bool Play();
    bool Play(std::string_view name);
    bool Play(const Ref<AnimationClip>& clip);
    // Holds the pose.
    void Stop() { playing = false; }
    // Takes the first pose of the clip played last, and goes on from there if it is playing.
    void Rewind();
    bool IsPlaying() const { return playing; }

    // Cut from scene memory on a cache line, where the layout below pays.
    static void* operator new(std::size_t size) { return SceneMemory::Allocate(size, SceneMemory::Placing::OnLine); }

private:
    void OnShow() override;
    void OnUpdate() override;
    void Pose();
    void Unbind();
    void Bind(const ClipTrack& track, SceneObject& root);
    ClipBinding& Binding(size_t index) {
        return index < InlineBindings ? inlineBindings[index] : moreBindings[index - InlineBindings];
    }

    // A player begins on a cache line, and what each frame reads follows the component's own line: the clock and the
    // first binding fill the second, the next two the third, and the rest lie in a list of their own. Most clips have
    // a track or two. The bindings go with the tracks of the clip, one for each, in its order.
    static constexpr size_t InlineBindings = 3;
    bool playing = false, looping = false;
    float time = 0, length = 0;
    // Lifecycle::Reclaims when the bindings last let go of what a scene load freed.
    uint32_t bindingCount = 0, reclaimsSeen = 0;
    const ClipTrack* tracks = nullptr;
    std::array<ClipBinding, InlineBindings> inlineBindings;
    std::vector<ClipBinding> moreBindings;

public:
    // What Play() plays; the first of its own clips when empty.
    Ref<AnimationClip> Clip;
};
