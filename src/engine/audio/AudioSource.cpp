/*
 * Keeps the play state of one source by the unscaled clock and passes each change on to Speakers.
 * IsPlaying is answered from the start and end times kept here, not from the device, so SetLoop
 * and Play must keep endTime and the track's end in Speakers in step.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speakers.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"

#include <algorithm>
#include <cmath>

COMPONENT(AudioSource, Component, Clip, volume, mute, loop)

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    Speakers::SetGain(*this, Gain());
}

void AudioSource::SetMute(bool value) {
    mute = value;
    Speakers::SetGain(*this, Gain());
}

void AudioSource::SetLoop(bool value) {
    if (value == loop) return;
    // A track that has run out is forgotten first; otherwise switching the loop on would make
    // IsPlaying true again for a sound that has ended.
    if (!IsPlaying()) playing = {};
    loop = value;
    if (!playing) return;
    // A 2 second clip started 5 seconds ago is 1 second into its third pass, so 1 second remains.
    const double remaining = playing.Length() - std::fmod(Time::UnscaledNow - startTime, playing.Length());
    endTime = Time::UnscaledNow + remaining;
    Speakers::EndTrack(*this, loop ? std::nullopt : std::optional(static_cast<float>(remaining)));
}

void AudioSource::Play() {
    // A hidden source plays the empty clip, which still halts the track before it.
    playing = IsShown() ? Clip : AudioClip();
    startTime = Time::UnscaledNow;
    endTime = startTime + playing.Length();
    Speakers::PlayTrack(*this, playing, Gain());
    // Speakers starts a track as endless, so one that does not loop needs its end set right after.
    if (!loop) Speakers::EndTrack(*this, playing.Length());
}

void AudioSource::PlayOneShot(AudioClip clip, float scale) {
    if (!clip || !IsShown()) return;
    lastOneShot = {clip, volume * scale};
    Speakers::PlayOneShot(*this, clip, Gain(), scale);
}

void AudioSource::Stop() {
    playing = {};
    Speakers::Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return playing && (loop || Time::UnscaledNow < endTime);
}

void AudioSource::OnHide() {
    Stop();
}
