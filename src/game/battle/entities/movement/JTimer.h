// A time limit for a state. It does not run by itself: its owner passes in the time spent in the state.
#pragma once

namespace Entity {

class JTimer {
public:
    float Timer = 0;

    // Adds a random amount of up to `range` seconds, or with `isPercentage` up to that share of the time.
    void Set(float time, float range = 0, bool isPercentage = false);
    bool IsTimerOver(float time) const { return time >= Timer; }
    float GetRemain(float time, bool isPercentage) const {
        return isPercentage ? (Timer - time) / Timer : Timer - time;
    }
};

} // namespace Entity
