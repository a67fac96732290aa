#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

// Plays one clip of its own, looped or not, and any number of one-shots over it. Its volume and mute apply to all of
// them, also while they play, and hiding it stops them. It keeps time by itself, so it behaves the same without a
// device.
class AudioSource : public Component {
public:
    struct OneShot {
        AudioClip Clip;
        // The source's volume times the shot's own scale.
        float Volume = 0;
    };

    AudioClip Clip;

    // From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    // Switched off during play, it lets the current pass finish.
    void SetLoop(bool value);

    // Plays Clip from its beginning.
    void Play();
    void PlayOneShot(AudioClip clip, float scale = 1);
    // Stops the one-shots too.
    void Stop();
    // Of its own clip.
    bool IsPlaying() const;
    const OneShot& LastOneShot() const { return lastOneShot; }

private:
    friend Reflect<AudioSource>;

    void OnHide() override;
    float Gain() const { return mute ? 0 : volume; }

    float volume = 1;
    bool mute = false;
    bool loop = false;

    AudioClip playing;
    // In real time. The end counts only while not looping.
    double startTime = 0, endTime = 0;
    OneShot lastOneShot;
};
