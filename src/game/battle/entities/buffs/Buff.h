// One status effect on one character, as a pooled record. It runs and ticks, waits out a grace in which it still
// blocks another of its type, and may then cool down.
#pragma once

#include "game/battle/entities/buffs/BuffType.h"

namespace Entity {

class Buff {
public:
    // The grace of the effects that deal damage over time.
    static constexpr float OVERLOOKING_TIME = 0.75f;

    BuffType type = BuffType::none;
    float aliveTime = 0;
    // Seconds to the next tick, and between ticks.
    float periodTime = 0, period = 0;
    // Damage a tick, a stat's amount, or the percentage of a weakness.
    int value = 0;
    bool stopped = false;
    float overlookingTime = 0;
    float cooltime = 0;
    bool onCooltime = false;
    int count = 1;
    bool inPool = true;

    void Init(BuffType buffType, float seconds, int strength);
    // False when a tick is due.
    bool Update(float dt);
    bool IsAlive() const { return overlookingTime >= 0; }
    void SetForcedStop() { stopped = true; }
    void Merge(float seconds, int strength);
    void AddTime(float seconds) { aliveTime += seconds; }

    // Both answer whether a cool-down is running.
    bool RefillCooltime();
    bool UpdateCooltime(float dt);
};

} // namespace Entity
