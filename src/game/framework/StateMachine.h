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
    void Tick();
    void Restart();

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
        : m_state(initState), m_nextState(initState), m_exceptLock(std::move(excepts)) {}

    T GetState() const { return m_state; }

    void Update() {
        lockNextState = false;
        if (m_state == m_nextState)
            Tick();
        else
            ChangeStateForced(m_nextState);
    }

    // The frame's last request wins, unless an earlier one was locked. Requesting the current state does not restart
    // it.
    void ChangeState(T state, bool lockState = false) {
        if (lockNextState && !IsExcepted(state)) return;
        m_nextState = state;
        lockNextState = lockState;
    }

    // Switches at once, and restarts the current state too.
    void ChangeStateForced(T state) {
        m_state = m_nextState = state;
        lockNextState = false;
        Restart();
    }

private:
    bool IsExcepted(T state) const {
        for (T excepted : m_exceptLock)
            if (excepted == state) return true;
        return false;
    }

    T m_state, m_nextState;
    bool lockNextState = false;
    std::vector<T> m_exceptLock;
};

} // namespace Entity
