#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>

class AudioSource;

// The sound device. Until it is opened, and where there is none, everything here does nothing.
namespace Speakers {

// Logs a warning and returns false when there is no device.
bool Open();
void Close();
// How many sounds are playing.
int VoiceCount();

// The rest is for AudioSource. A track is a source's own clip; it repeats until it is given an end.
void PlayTrack(const AudioSource& source, AudioClip clip, float gain);
void EndTrack(const AudioSource& source, std::optional<float> secondsFromNow);
void PlayOneShot(const AudioSource& source, AudioClip clip, float gain, float scale);
void SetGain(const AudioSource& source, float gain);
void Stop(const AudioSource& source);

} // namespace Speakers
