/*
 * Runs coroutines across frames on behalf of components. Start takes over a coroutine's frame,
 * files a record of it under its owner and runs the first step at once. When the code inside
 * awaits a RoutineWait, the innermost frame and its wake time go into the record and control falls
 * back to Resume; ResumeDue later continues that same frame. A record whose Owner is null has
 * ended, and stays listed until ResumeDue drops it.
 */
#include "engine/frame/Routines.h"
#include "engine/frame/Time.h"
#include "engine/scene/Component.h"

struct RunningRoutine {
    Component* Owner = nullptr; // null once it has ended
    RunningRoutine* NextOfOwner = nullptr;
    Routine::Frame Outermost;
    Routine::Frame Waiting;
    double WakeTime = 0;
    int WaitFrame = 0;
    bool WaitsForRealTime = false;
    bool IsExecuting = false;

    // The strict frame test makes even a zero wait last until the next frame. Seconds(0.04f) begun
    // at game time 2.0 is due from 2.04, at 60 frames a second the third frame after.
    bool IsDue() const {
        return Time::Frame > WaitFrame && (WaitsForRealTime ? Time::UnscaledNow : Time::Now) >= WakeTime;
    }
    // Nested routines are temporaries of the frames that await them, so they go too.
    void FreeFrames() {
        if (Outermost) std::exchange(Outermost, nullptr).destroy();
    }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;

} // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().Running = caller.promise().Running;
    frame.promise().Caller = caller;
    // Stopped from inside: the nested routine never begins, and control returns to Resume, which
    // frees the frames.
    if (!caller.promise().Running->Owner) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().Failure) std::rethrow_exception(frame.promise().Failure);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // A stopped routine does not go on in its caller, but a failure still travels outwards so that
    // Resume can log it.
    if (promise.Caller && (promise.Running->Owner || promise.Failure)) return promise.Caller;
    return std::noop_coroutine();
}

void RoutineWait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& routine = *frame.promise().Running;
    routine.Waiting = frame;
    routine.WaitFrame = Time::Frame;
    routine.WaitsForRealTime = IsRealTime;
    routine.WakeTime = (IsRealTime ? Time::UnscaledNow : Time::Now) + Duration;
}

RoutineHandle::operator bool() const {
    const std::shared_ptr<RunningRoutine> routine = running.lock();
    // The record outlives the routine until ResumeDue erases it, so a live pointer alone is not
    // enough.
    return routine && routine->Owner;
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RunningRoutine> routine = running.lock()) Routines::Stop(*routine);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    const auto started = std::make_shared<RunningRoutine>();
    started->Owner = &owner;
    started->NextOfOwner = std::exchange(owner.firstRoutine, started.get());
    // Emptied so that the parameter's destructor does not destroy the frame that the record now
    // owns.
    started->Outermost = started->Waiting = std::exchange(routine.frame, nullptr);
    started->Outermost.promise().Running = started.get();
    running.push_back(started);
    Resume(*started);

    RoutineHandle handle;
    handle.running = started;
    return handle;
}

void Routines::Stop(RunningRoutine& routine) {
    if (!routine.Owner) return;
    RunningRoutine** link = &std::exchange(routine.Owner, nullptr)->firstRoutine;
    while (*link != &routine)
        link = &(*link)->NextOfOwner;
    *link = routine.NextOfOwner;
    // A frame may not be destroyed while it runs; Resume frees it once it has suspended.
    if (!routine.IsExecuting) routine.FreeFrames();
}

void Routines::StopAll(Component& owner) {
    while (owner.firstRoutine)
        Stop(*owner.firstRoutine);
}

void Routines::ResumeDue() {
    // By index, since a resumed routine may start others and so grow the list; their waits begin
    // in this frame, so they are not due yet.
    for (size_t i = 0; i < running.size(); ++i)
        if (RunningRoutine& routine = *running[i]; routine.Owner && routine.IsDue()) Resume(routine);
    std::erase_if(running, [](const auto& routine) { return !routine->Owner; });
}

void Routines::Resume(RunningRoutine& routine) {
    const Component& owner = *routine.Owner;
    routine.IsExecuting = true;
    routine.Waiting.resume();
    routine.IsExecuting = false;

    if (routine.Outermost.done()) {
        try {
            if (const std::exception_ptr failure = routine.Outermost.promise().Failure) std::rethrow_exception(failure);
        } catch (...) {
            Log::CaughtException("a routine of " + owner.Describe());
        }
        Stop(routine);
    }
    if (!routine.Owner) routine.FreeFrames();
}
