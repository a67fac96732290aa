/*
 * Plays sounds through SDL_mixer and keeps, beside each mixer channel, a record of the source,
 * clip and scale it was last given. Start fetches the chunk, picks an idle channel and overwrites
 * its record; the later calls find a source's channels by searching these records. A record
 * outlives its sound until the channel is reused or halted. While the device is closed there are
 * no records, so the searches find nothing and the mixer is left alone.
 */
#include "engine/audio/Speakers.h"

#include "base/Log.h"
#include "engine/audio/SoundFormat.h"
#include "engine/frame/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

namespace {

constexpr int BufferSamples = 512;
constexpr int Forever = -1;
// Above this level the mix is squeezed, so that a crowd of effects does not clip.
constexpr float Knee = 0.7f;

// What one channel of the mixer was last given.
struct Voice {
    const AudioSource* Source = nullptr;
    AudioClip Clip;
    bool IsTrack = false;
    float Scale = 1;
    int StartFrame = 0;
};

bool isOpen = false;
std::vector<Voice> voices;
std::map<std::string, Mix_Chunk*> chunks;

// Runs on the finished mix. Levels up to the knee pass unchanged and higher ones approach 1
// without exceeding it: a sample of 1.0 has an excess of 0.3, tanh(1) is about 0.76, and the
// result is about 0.93. The cast relies on Open asking for float samples and allowing no other
// format.
void Soften(void*, Uint8* stream, int bytes) {
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float excess = std::abs(sample) - Knee;
        if (excess > 0) sample = std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
    }
}

Mix_Chunk* ChunkOf(AudioClip clip) {
    // A failed load stays in the map as null, so it is logged once and not tried again until Close
    // clears the map.
    const auto [entry, isNew] = chunks.try_emplace(clip.File());
    if (isNew && !(entry->second = Mix_LoadWAV(clip.File().c_str())))
        Log::Error("cannot load " + clip.File() + ": " + Mix_GetError());
    return entry->second;
}

// One index serves both the records and the mixer's channels, so the two grow together. With three
// channels busy, a fourth record is added, the mixer reports 4 channels, and the new one is number
// 3.
int FreeChannel() {
    for (size_t channel = 0; channel < voices.size(); ++channel)
        if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    voices.emplace_back();
    return Mix_AllocateChannels(static_cast<int>(voices.size())) - 1;
}

// The product is clamped, not the scale, so a scale above 1 can lift a quiet source but not pass
// full volume. A gain of 0.5 and a scale of 0.8 give 0.4 of 128, rounded to 51.
void SetChannelGain(int channel, float gain) {
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain * voices[channel].Scale, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Start(const Voice& voice, float gain) {
    Mix_Chunk* const chunk = isOpen && voice.Clip ? ChunkOf(voice.Clip) : nullptr;
    if (!chunk) return;
    const int channel = FreeChannel();
    // The record goes in first because SetChannelGain reads the scale from it, and the gain is set
    // before playing so that the sound does not begin at the channel's previous volume.
    voices[channel] = voice;
    SetChannelGain(channel, gain);
    Mix_PlayChannel(channel, chunk, voice.IsTrack ? Forever : 0);
}

void ForEachChannelOf(const AudioSource& source, auto action) {
    for (size_t channel = 0; channel < voices.size(); ++channel)
        if (voices[channel].Source == &source) action(static_cast<int>(channel));
}

void Halt(int channel) {
    Mix_HaltChannel(channel);
    voices[channel] = {};
}

} // namespace

bool Speakers::Open() {
    if (isOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SoundFormat::SampleRate, AUDIO_F32SYS, 1, BufferSamples, nullptr, 0) != 0) {
        Log::Warning(std::string("playing without sound: ") + SDL_GetError());
        return false;
    }
    Mix_SetPostMix(Soften, nullptr);
    return isOpen = true;
}

void Speakers::Close() {
    if (!isOpen) return;
    // The chunks are freed while the mixer is still open, and the records go with them, since they
    // describe channels that are about to disappear.
    isOpen = false;
    voices.clear();
    for (const auto& [file, chunk] : chunks)
        Mix_FreeChunk(chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Speakers::VoiceCount() {
    return isOpen ? Mix_Playing(-1) : 0;
}

void Speakers::PlayTrack(const AudioSource& source, AudioClip clip, float gain) {
    // Only the old track is halted; the source's one-shots play on.
    ForEachChannelOf(source, [](int channel) {
        if (voices[channel].IsTrack) Halt(channel);
    });
    Start({&source, clip, true}, gain);
}

void Speakers::EndTrack(const AudioSource& source, std::optional<float> secondsFromNow) {
    // The mixer takes zero or less as no time limit, so a remainder under a millisecond is raised
    // to 1; as 0 it would let the track repeat forever.
    const int milliseconds = secondsFromNow ? std::max(1, static_cast<int>(*secondsFromNow * 1000)) : Forever;
    ForEachChannelOf(source, [&](int channel) {
        if (voices[channel].IsTrack) Mix_ExpireChannel(channel, milliseconds);
    });
}

// Copies of a clip that start in one frame would only add up to one deafening copy.
void Speakers::PlayOneShot(const AudioSource& source, AudioClip clip, float gain, float scale) {
    // A copy is dropped only if one at least as loud began in this frame: after a scale of 1, a
    // 0.5 is dropped, but after a 0.5, a 1 still plays.
    const bool isRepeat = std::ranges::any_of(voices, [&](const Voice& voice) {
        return voice.Source == &source && voice.Clip == clip && voice.StartFrame == Time::Frame && voice.Scale >= scale;
    });
    if (!isRepeat) Start({&source, clip, false, scale, Time::Frame}, gain);
}

void Speakers::SetGain(const AudioSource& source, float gain) {
    ForEachChannelOf(source, [&](int channel) { SetChannelGain(channel, gain); });
}

void Speakers::Stop(const AudioSource& source) {
    ForEachChannelOf(source, Halt);
}
