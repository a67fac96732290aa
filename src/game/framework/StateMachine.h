// The state of a phase-driven object. It runs no handlers: the owner calls Update once a frame and asks which state it
// is in and for how long. A requested change waits for that Update, so all code of one frame sees the same state.
#pragma once

#include <utility>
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
    StateClock(int state, std::vector<int> excepts)
        : m_exceptLock(std::move(excepts)), m_state(state), m_nextState(state) {}
    void Tick();
    void Restart();

    // A machine's lists come first, so that what each frame reads of it, its state, the one requested and the clock,
    // lies in its last 20 bytes, beside whatever its owner keeps after it. The states that may be requested even
    // while a locked request is pending:
    std::vector<int> m_exceptLock;

private:
    std::vector<float> m_usedTimePoint;

protected:
    // A machine's state and the one requested, as numbers.
    int m_state, m_nextState;
    bool lockNextState = false;

private:
    int m_frame = 0;
    float m_timer = 0;
};

template <class T>
class StateMachine : public StateClock {
public:
    // `excepts` are the states that may be requested even while a locked request is pending.
    explicit StateMachine(T initState, const std::vector<T>& excepts = {})
        : StateClock(static_cast<int>(initState), Numbers(excepts)) {}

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
    static std::vector<int> Numbers(const std::vector<T>& states) {
        std::vector<int> numbers;
        for (T state : states)
            numbers.push_back(static_cast<int>(state));
        return numbers;
    }

    bool IsExcepted(T state) const {
        for (int excepted : m_exceptLock)
            if (excepted == static_cast<int>(state)) return true;
        return false;
    }
};

} // namespace Entity
