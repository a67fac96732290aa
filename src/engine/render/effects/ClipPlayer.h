#pragma once

#include "engine/render/effects/ClipBinding.h"

#include <array>

class AnimationClip;

// Plays one clip at a time on its object and the descendants. Its own clips are those on its children.
// Switching it off holds the pose.
class ClipPlayer : public Component {
public:
    // What Play() plays; the first of its own clips when empty.
    Ref<AnimationClip> Clip;
    bool PlayOnShow = true;
    float Speed = 1;
    // Runs on while the game is paused.
    bool Unscaled = false;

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

private:
    void OnShow() override;
    void OnUpdate() override;
    void Pose();
    void Unbind();
    void Bind(const ClipTrack& track, SceneObject& root);
    ClipBinding& Binding(size_t index) {
        return index < InlineBindings ? inlineBindings[index] : moreBindings[index - InlineBindings];
    }

    // What each frame reads lies first. A player applies its bindings in every frame, and most clips have few tracks:
    // the bindings of the first few lie inside the player, beside its clock, and the rest in a list of their own.
    static constexpr size_t InlineBindings = 3;
    float time = 0, length = 0;
    bool playing = false, looping = false;
    // Lifecycle::Reclaims when the bindings last let go of what a scene load freed.
    uint32_t bindingCount = 0, reclaimsSeen = 0;
    std::array<ClipBinding, InlineBindings> inlineBindings;
    std::vector<ClipBinding> moreBindings;
};
