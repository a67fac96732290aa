/*
 * Advances a state's clock and reports each time threshold once per visit. Thresholds are matched
 * by exact float value, so repeat the same constant.
 */
#include "game/framework/StateMachine.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"

namespace Entity {

bool StateClock::IsOverTime(float time) {
    if (m_timer < time || Contains(m_usedTimePoint, time)) return false;
    m_usedTimePoint.push_back(time);
    return true;
}

void StateClock::Tick() {
    ++m_frame;
    m_timer += Time::Delta;
}

void StateClock::Restart() {
    m_frame = 0;
    m_timer = 0;
    m_usedTimePoint.clear();
}

} // namespace Entity
