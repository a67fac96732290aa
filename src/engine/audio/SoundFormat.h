#pragma once

// The mono WAV files that the content builder writes and the engine plays.
namespace SoundFormat {

inline constexpr int SampleRate = 32000;
inline constexpr int SampleBytes = 2;
inline constexpr int HeaderBytes = 44;

} // namespace SoundFormat
