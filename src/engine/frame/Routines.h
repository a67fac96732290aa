#pragma once

#include "engine/frame/Routine.h"

class Component;

// The scheduler behind Component::StartRoutine. For the scene module only.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RunningRoutine& routine);
    static void StopAll(Component& owner);
    // Resumes, in the order started, those whose wait is over.
    static void ResumeDue();

private:
    static void Resume(RunningRoutine& routine);
};
