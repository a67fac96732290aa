#include "engine/platform/FramePacer.h"

#include "base/time/Clock.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

FramePacer::FramePacer() : previous(Clock::MonotonicSeconds()), due(previous) {}

float FramePacer::WaitForNextFrame() {
    double period = 1.0 / Application::TargetFrameRate(), now = Clock::MonotonicSeconds();
    // A little lateness is made up for; after a stall the game does not race to catch up.
    due = std::max(due + period, now - period / 2);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(due - now, period)));

    now = Clock::MonotonicSeconds();
    double elapsed = now - previous;
    previous = now;
    return static_cast<float>(elapsed);
}
