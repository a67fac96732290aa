#pragma once

#include "base/data/Shared.h"

#include <coroutine>
#include <exception>
#include <utility>

struct RunningRoutine;

// A function that goes on across frames, started with Component::StartRoutine:
//
//     Routine Blink(int times) { ...; co_await Seconds(0.1f); co_await AnotherRoutine(); }
//
// It is a named function that takes its parameters by value, never a capturing lambda. Its first step runs inside the
// starting call, and it ends when the starting component's object is hidden or destroyed.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        RunningRoutine* Running = nullptr;
        Frame Caller;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : frame(other.frame) { other.frame = nullptr; }
    ~Routine();

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine can wait for. Every wait lasts at least until the next frame.
struct RoutineWait {
    float Duration;
    bool IsRealTime;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline RoutineWait NextFrame() {
    return {0, true};
}
// Game time, which stands still while the time scale is 0.
inline RoutineWait Seconds(float seconds) {
    return {seconds, false};
}
inline RoutineWait RealSeconds(float seconds) {
    return {seconds, true};
}

// A routine that was started. It tests true for as long as the routine has not ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    explicit operator bool() const;
    // Also from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    friend class Routines;
    std::weak_ptr<RunningRoutine> running;
};
