/*
 * Draws a state's time limit: Set(2, 0.5f, true) gives 2 to 3 seconds.
 */
#include "game/battle/entities/movement/JTimer.h"

#include "base/math/Random.h"

void Entity::JTimer::Set(float time, float range, bool isPercentage) {
    Timer = time;
    if (range != 0) Timer += Random::Range(0.f, isPercentage ? time * range : range);
}
