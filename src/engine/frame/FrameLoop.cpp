/*
 * Advances the clocks and runs the work of one frame in a fixed order, weaving the systems
 * registered for each phase between the component hooks of Lifecycle. Systems of one phase run in
 * the order in which they were added, and what one throws is logged, so the rest of the frame
 * still runs.
 */
#include "engine/frame/FrameLoop.h"

#include "engine/frame/Lifecycle.h"
#include "engine/frame/Routines.h"
#include "engine/frame/Time.h"
#include "engine/scene/SceneLoading.h"
#include "engine/templates/Templates.h"

#include <algorithm>

float Time::Scale = 1, Time::Delta = 0, Time::UnscaledDelta = 0, Time::StepFraction = 0;
double Time::Now = 0, Time::UnscaledNow = 0;
int Time::Frame = 0;

namespace FrameLoop {
namespace {

struct System {
    const char* Name;
    void (*Run)();
};

// Game time that physics has not simulated yet.
double unsimulated = 0;

// The lists are local to the function so that they exist by the first call: FRAME_SYSTEM adds to
// them from static initializers, whose order across source files is not fixed.
std::vector<System>& SystemsOf(FramePhase phase) {
    static std::vector<System> systems[static_cast<int>(FramePhase::Count)];
    return systems[static_cast<int>(phase)];
}

void Run(const System& system) {
    try {
        system.Run();
    } catch (...) {
        Log::CaughtException(system.Name);
    }
}

void RunPhase(FramePhase phase) {
    for (const System& system : SystemsOf(phase))
        Run(system);
}

void AdvanceClocks(float realSeconds) {
    ++Time::Frame;
    Time::UnscaledDelta = realSeconds;
    Time::UnscaledNow += realSeconds;
    // A long stall moves game time by no more than LongestFrame, while the unscaled clock counts
    // all of it. A negative scale stops game time instead of reversing it.
    Time::Delta = std::min(realSeconds, Time::LongestFrame) * std::max(Time::Scale, 0.f);
    Time::Now += Time::Delta;
}

void RunDuePhysicsSteps() {
    // During the steps Delta reads as the step length; the frame's own value is put back
    // afterwards. If a step were 0.02, a remainder of 0.01 and a frame of 0.035 would give two
    // steps, leave 0.005 and set StepFraction to 0.25.
    const float frameDelta = std::exchange(Time::Delta, Time::PhysicsStep);
    for (unsimulated += frameDelta; unsimulated >= Time::PhysicsStep; unsimulated -= Time::PhysicsStep) {
        Lifecycle::RunPhysicsSteps();
        RunPhase(FramePhase::Simulate);
    }
    Time::Delta = frameDelta;
    Time::StepFraction = static_cast<float>(unsimulated / Time::PhysicsStep);
}

} // namespace

bool AddSystem(FramePhase phase, const char* name, void (*run)()) {
    SystemsOf(phase).push_back({name, run});
    return true;
}

void RunFrame(float realSeconds) {
    AdvanceClocks(realSeconds);
    RunPhase(FramePhase::Input);
    Lifecycle::RunStarts();
    RunDuePhysicsSteps();
    RunPhase(FramePhase::Interpolate);

    // Physics and interpolation may have shown new components; starting them here lets them join
    // this frame's updates.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Routines::ResumeDue();
    RunPhase(FramePhase::Animate);
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();

    Lifecycle::DestroyDue();
    // Wrapped as a system so that an exception from loading is logged and the frame goes on to its
    // starts and layout.
    Run({"loading a scene", SceneLoading::RunRequested});
    Lifecycle::RunStarts();
    RunPhase(FramePhase::Layout);
    Lifecycle::FreeUnheld();
}

void NotifyPause(bool isPaused) {
    Lifecycle::NotifyPause(isPaused);
}

void NotifyQuit() {
    Lifecycle::NotifyQuit();
}

void Reset() {
    Lifecycle::DestroyScene(true);
    Templates::Clear();
    // The queues of pending destructions and starts are emptied before Reclaim frees all that is
    // destroyed, whether held or not.
    Lifecycle::ForgetPending();
    Lifecycle::Reclaim(true);
    SceneLoading::Reset();
    Time::Scale = 1;
    Time::Delta = Time::UnscaledDelta = Time::StepFraction = 0;
    Time::Now = Time::UnscaledNow = unsimulated = 0;
    Time::Frame = 0;
}

} // namespace FrameLoop
