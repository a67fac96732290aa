#pragma once

#include <cstdint>

// The frame loop's clocks, in seconds. Only Scale is the game's to write.
namespace Time {

inline constexpr int FramesPerSecond = 60;
inline constexpr float PhysicsStep = 0.02f;
// Game time skips whatever a frame takes beyond this.
inline constexpr float LongestFrame = 1.f / 3;

extern float Scale;         // 0 pauses game time; takes effect in the next frame
extern float Delta;         // game time since the last frame; PhysicsStep during a physics step
extern float UnscaledDelta; // real time since the last frame, however long
extern double Now;          // game time since the start
extern double UnscaledNow;
extern int Frame;
// How far game time is past the last physics step, as a fraction of a step.
extern float StepFraction;

} // namespace Time
