// The synthesiser behind every sound of the game: one oscillator with a pitch slide, an envelope and a little
// modulation. Effects and tunes are sums of such notes.
#pragma once

#include "engine/audio/SoundFormat.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Sound {

using SoundFormat::SampleRate;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One note, complete with its timbre. An instrument is a note whose pitch and length the player fills in.
struct Note {
    Wave Shape = Wave::Sine;
    float Hz = 440;      // For noise, the centre of its band.
    float SlideTo = 0;   // The pitch at the end of Length; 0 holds it.
    float Length = 0.1f; // Seconds until the release begins.
    float Gain = 1;
    float Attack = 0.005f;
    float Decay = 0.1f; // Seconds in which the level covers 63% of the way to Sustain.
    float Sustain = 0;
    float Release = 0.03f;
    float Vibrato = 0; // As a fraction of the pitch.
    float Detune = 0;  // Adds a second oscillator this fraction sharp.
    float FmRatio = 0;
    float FmDepth = 0; // In cycles. It fades with the envelope, which is what makes a bell sound struck.
    float Focus = 1;   // How narrow the band of a noise is.
};

size_t SampleCount(float seconds);
Samples Render(const Note& note);

// Adds `sound` to `track` from sample `start` on, lengthening the track if need be.
void MixInto(Samples& track, const Samples& sound, size_t start);
// Folds whatever rings on past `length` back onto the beginning, so that the loop has no seam.
void CloseLoop(Samples& track, size_t length);
void AddLoopEcho(Samples& loop, size_t delay, float gain);
// Scales the track so that its loudest sample is `peak`. Throws on silence.
void Normalize(Samples& track, float peak);

// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& track);

} // namespace Sound
