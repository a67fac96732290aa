/*
 * Turns notes into samples and provides the steps that mix, loop, scale and encode them. Render
 * drives an Oscillator one sample at a time, handing it the sliding pitch and the envelope level;
 * the oscillator reads shared wave tables or filters noise. Order matters for a track: notes are
 * mixed first, a loop is closed before its echo is added, and Normalize must come before
 * EncodeWav, which does not clamp.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace Sound {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// A power of two, so that Lookup can wrap with a mask.
constexpr int TableSize = 4096;
constexpr int Harmonics = 9; // Few enough to sound soft and to stay clear of aliasing.
constexpr float VibratoHz = 6;

using WaveTable = std::array<float, TableSize>;

// The first terms of each wave's Fourier series. A triangle has only odd harmonics with
// alternating signs: 1, -1/9, 1/25.
float HarmonicLevel(Wave wave, int harmonic) {
    const auto n = static_cast<float>(harmonic);
    const bool odd = harmonic % 2 == 1;
    switch (wave) {
    case Wave::Triangle: return odd ? (harmonic % 4 == 1 ? 1 : -1) / (n * n) : 0;
    case Wave::Square: return odd ? 1 / n : 0;
    case Wave::Saw: return 0.7f / n;
    default: return harmonic == 1 ? 1 : 0;
    }
}

WaveTable MakeTable(Wave wave) {
    WaveTable table{};
    for (int harmonic = 1; harmonic <= Harmonics; ++harmonic) {
        const float level = HarmonicLevel(wave, harmonic);
        for (int i = 0; i < TableSize; ++i)
            table[i] += level * std::sin(2 * Pi * static_cast<float>(harmonic * i) / TableSize);
    }
    return table;
}

// The tables stand in the order of Wave, which indexes them. Noise gets the sine's, which is not
// read for it. The static is initialised once even when several tunes render at the same time.
const float* TableOf(Wave wave) {
    static const WaveTable tables[] = {MakeTable(Wave::Sine), MakeTable(Wave::Triangle), MakeTable(Wave::Square),
                                       MakeTable(Wave::Saw)};
    return tables[wave == Wave::Noise ? 0 : static_cast<int>(wave)].data();
}

// Only the fraction of `cycles` matters: 1.25 gives 5120 & 4095 = 1024, a quarter of the table.
// The mask wraps negative positions too, which a bend can cause.
float Lookup(const float* table, double cycles) {
    return table[static_cast<int64_t>(cycles * TableSize) & (TableSize - 1)];
}

// White noise through a band-pass filter. It has its own generator so that every build gives the same bytes.
class BandNoise {
public:
    float Next(float hz, float focus) {
        seed = seed * 1664525u + 1013904223u;
        const float white = static_cast<float>(seed >> 8) / (1 << 23) - 1;
        // The cap keeps the tangent away from its pole at half the sample rate.
        const float g = std::tan(Pi * std::min(hz / SampleRate, 0.45f));
        const float band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / focus));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        return band * 0.8f / std::sqrt(focus * g / (1 + g)); // Equally loud wherever the band lies.
    }

private:
    uint32_t seed = 1;
    float bandState = 0, lowState = 0;
};

// Accumulates phase rather than computing it from time, so a changing pitch causes no jump in the
// wave. It keeps a reference to the note, which must outlive it.
class Oscillator {
public:
    explicit Oscillator(const Note& note) : note(note), table(TableOf(note.Shape)), sine(TableOf(Wave::Sine)) {}

    float Next(float hz, float level) {
        if (note.Shape == Wave::Noise) return noise.Next(hz, note.Focus);
        time += 1.0 / SampleRate;
        cycles += hz * (1 + note.Vibrato * Lookup(sine, time * VibratoHz)) / SampleRate;
        const float bend = note.FmDepth * level * Lookup(sine, cycles * note.FmRatio);
        const float sample = Lookup(table, cycles + bend);
        return note.Detune == 0 ? sample : 0.7f * sample + 0.4f * Lookup(table, cycles * (1 + note.Detune) + bend);
    }

private:
    const Note& note;
    const float* table;
    const float* sine;
    double time = 0, cycles = 0;
    BandNoise noise;
};

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

Samples Render(const Note& note) {
    const size_t held = SampleCount(note.Length);
    const size_t attack = SampleCount(note.Attack);
    const size_t release = SampleCount(note.Release);
    // A constant factor per sample makes the slide even in octaves: from 800 to 200 Hz, the pitch
    // is 400 Hz halfway through Length.
    const float slide = note.SlideTo > 0 ? std::pow(note.SlideTo / note.Hz, 1 / (note.Length * SampleRate)) : 1;
    const float decay = std::exp(-1 / (note.Decay * SampleRate));

    Samples samples(held + release);
    Oscillator oscillator(note);
    float hz = note.Hz;
    float level = 1;
    for (size_t i = 0; i < held + release; ++i) {
        float fade = 1;
        // The level stays at 1 through the attack and decays only afterwards, also during the
        // release. With no attack or release, the branch that divides by it does not run.
        if (i < attack)
            fade = static_cast<float>(i) / static_cast<float>(attack);
        else
            level = note.Sustain + (level - note.Sustain) * decay;
        if (i < held)
            hz *= slide;
        else
            fade *= static_cast<float>(held + release - 1 - i) / static_cast<float>(release);
        samples[i] = oscillator.Next(hz, level) * level * fade * note.Gain;
    }
    return samples;
}

// `sound` must not be the track itself, as resizing may move its samples.
void MixInto(Samples& track, const Samples& sound, size_t start) {
    track.resize(std::max(track.size(), start + sound.size()));
    float* out = track.data() + start;
    for (const float* in = sound.data(), *end = in + sound.size(); in != end; ++in)
        *out++ += *in;
}

// With a length of 4, samples 4 to 9 land on 0, 1, 2, 3, 0, 1. A shorter track is padded with
// silence.
void CloseLoop(Samples& track, size_t length) {
    for (size_t i = length; i < track.size(); ++i)
        track[i % length] += track[i];
    track.resize(length);
}

void AddLoopEcho(Samples& loop, size_t delay, float gain) {
    Samples echo = loop;
    for (float& sample : echo)
        sample *= gain;
    MixInto(loop, echo, delay);
    CloseLoop(loop, echo.size());
}

void Normalize(Samples& track, float peak) {
    float loudest = 0;
    for (float sample : track)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw std::runtime_error("the clip is silent");
    for (float& sample : track)
        sample *= peak / loudest;
}

std::string EncodeWav(const Samples& track) {
    constexpr uint32_t Pcm = 1, Channels = 1, FormatBytes = 16, SampleBytes = SoundFormat::SampleBytes;
    const auto dataBytes = static_cast<uint32_t>(track.size() * SampleBytes);

    std::string bytes = "RIFF";
    // RIFF sizes leave out the first 8 bytes, the tag and the size itself.
    AppendLittleEndian(bytes, SoundFormat::HeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatBytes, 4);
    AppendLittleEndian(bytes, Pcm, 2);
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * SampleBytes, 4);
    AppendLittleEndian(bytes, SampleBytes, 2);
    AppendLittleEndian(bytes, 8 * SampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // Going through int16_t keeps the sign in two's complement: -0.5 becomes -16383, stored as 01
    // C0.
    for (float sample : track)
        AppendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(sample * INT16_MAX)), SampleBytes);
    return bytes;
}

} // namespace Sound
