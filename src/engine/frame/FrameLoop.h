#pragma once

#include "base/Macros.h"

// A frame, in order:
//
//     Input, start hooks, { physics-step hooks, Simulate } for each step due, Interpolate, start hooks, update hooks,
//     routines, Animate, start hooks, late-update hooks, destruction, scene load, start hooks, Layout
//
// Drawing is not part of it: the application draws between frames, and tests need not.
enum class FramePhase { Input, Simulate, Interpolate, Animate, Layout, Count };

// Has a module's function called in a phase of every frame: FRAME_SYSTEM(Layout, UpdateLayouts)
#define FRAME_SYSTEM(phase, function)                                                                                  \
    static const bool UNIQUE_NAME(frameSystem) = FrameLoop::AddSystem(FramePhase::phase, #function, function);

namespace FrameLoop {

bool AddSystem(FramePhase phase, const char* name, void (*run)());

void RunFrame(float realSeconds);

// Tell every active component.
void NotifyPause(bool isPaused);
void NotifyQuit();

// Destroys every object and template, surviving ones included, and puts the clocks back.
void Reset();

} // namespace FrameLoop
