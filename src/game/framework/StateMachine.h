// The state of a phase-driven object. It runs no handlers: the owner calls Update once a frame and asks which state it
// is in and for how long. A requested change waits for that Update, so all code of one frame sees the same state.
#pragma once

#include <vector>

namespace Entity {

// How long a state has lasted, in frames and in game time.
class StateClock {
public:
    bool IsFirstFrame() const { return m_frame == 0; }
    int GetStateFrame() const { return m_frame; }
    float GetStateTime() const { return m_timer; }
    // Does not re-arm thresholds that have been reported.
    void SetStateTimeForced(float time) { m_timer = time; }
    // True once for each threshold in each visit of a state: at the first query after the time has been reached.
    bool IsOverTime(float time);

protected:
    explicit StateClock(int state) : m_state(state), m_nextState(state) {}
    void Tick();
    void Restart();

    // A machine's state and the one requested, as numbers: what each frame reads of a machine, these and the clock,
    // lies in its first 20 bytes, and its lists after them.
    int m_state, m_nextState;
    bool lockNextState = false;

private:
    int m_frame = 0;
    float m_timer = 0;
    std::vector<float> m_usedTimePoint;
};

template <class T>
class StateMachine : public StateClock {
public:
    // `excepts` are the states that may be requested even while a locked request is pending.
    explicit StateMachine(T initState, std::vector<T> excepts = {})
        : StateClock(static_cast<int>(initState)), m_exceptLock(std::move(excepts)) {}

    T GetState() const { return static_cast<T>(m_state); }

    void Update() {
        lockNextState = false;
        if (m_state == m_nextState)
            Tick();
        else
            ChangeStateForced(static_cast<T>(m_nextState));
    }

    // The frame's last request wins, unless an earlier one was locked. Requesting the current state does not restart
    // it.
    void ChangeState(T state, bool lockState = false) {
        if (lockNextState && !IsExcepted(state)) return;
        m_nextState = static_cast<int>(state);
        lockNextState = lockState;
    }

    // Switches at once, and restarts the current state too.
    void ChangeStateForced(T state) {
        m_state = m_nextState = static_cast<int>(state);
        lockNextState = false;
        Restart();
    }

private:
    bool IsExcepted(T state) const {
        for (T excepted : m_exceptLock)
            if (excepted == state) return true;
        return false;
    }

    std::vector<T> m_exceptLock;
};

} // namespace Entity
