#pragma once

#include "engine/render/effects/ClipBinding.h"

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

    std::vector<ClipBinding> bindings;
    float time = 0, length = 0;
    bool playing = false, looping = false;
};
