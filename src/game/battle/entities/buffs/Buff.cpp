/*
 * Keeps the clocks of a single status effect. Init loads the period, grace and cool-down of the
 * type, Update counts them down and reports ticks, and IsAlive turns false once the grace is used
 * up. RefillCooltime then reuses the same record for the cool-down. The record changes nothing on
 * its carrier; whoever owns it must act on the answers.
 */
#include "game/battle/entities/buffs/Buff.h"

#include "base/math/Numeric.h"
#include "game/battle/entities/GameConstant.h"

namespace Entity {

namespace {

struct Timing {
    float Period = 5, Grace = 0, Cooldown = 0;
};

Timing TimingOf(BuffType type) {
    // A period of 9999 seconds keeps effects that only last, such as a stun, from ticking in
    // practice.
    constexpr float Never = 9999, Grace = Buff::OVERLOOKING_TIME;
    switch (type) {
    case BuffType::burning: return {1, Grace, GameConstant::CoolTimeBurning};
    case BuffType::bleeding: return {1, Grace, GameConstant::CoolTimeBleeding};
    case BuffType::lightening: return {1, Grace, GameConstant::CoolTimeLightening};
    case BuffType::poisoning: return {3, Grace, GameConstant::CoolTimePoisoning};
    case BuffType::curse: return {5, 0, GameConstant::CoolTimeCurse};
    case BuffType::stun: return {Never, 0, GameConstant::CoolTimeStun};
    case BuffType::slow:
    case BuffType::slow_addable: return {Never, 0, GameConstant::CoolTimeSlow};
    case BuffType::slow_strong: return {Never, 0, GameConstant::CoolTimeSlowStrong};
    case BuffType::weakness:
    case BuffType::cri_up: return {Never, 0, 0};
    default: return {};
    }
}

// The two clocks round differently, and the tick that is due at the very end must not be lost to that.
constexpr float LastTickTolerance = 0.005f;

} // namespace

void Buff::Init(BuffType buffType, float seconds, int strength) {
    const Timing timing = TimingOf(buffType);
    type = buffType;
    aliveTime = seconds;
    value = strength;
    periodTime = period = timing.Period;
    overlookingTime = timing.Grace;
    stopped = onCooltime = false;
    cooltime = 0;
    count = 1;
}

bool Buff::Update(float dt) {
    if (stopped) {
        // A stopped effect no longer ticks, it only uses up its grace. With a grace of 0 the next
        // positive step ends it.
        overlookingTime -= dt;
        return true;
    }
    aliveTime -= dt;
    periodTime -= dt;
    if (aliveTime <= 0) {
        stopped = true;
        // The time is zero or negative here, so the overshoot is charged to the grace: ending 0.02
        // s late leaves 0.73 of 0.75 s.
        overlookingTime += aliveTime;
    }
    // A 3 s burning ticks at 1, 2 and 3 s. If the last tick still lacks 0.003 s when the time runs
    // out, it counts as due, because no tick follows once the effect is stopped.
    if (periodTime > (stopped ? LastTickTolerance : 0)) return true;
    // Adding the period instead of resetting to it carries the overshoot on, so ticks do not
    // drift. One call reports at most one tick.
    periodTime += period;
    return false;
}

void Buff::Merge(float seconds, int strength) {
    // Time and strength are compared separately: 2 s at 10 merged with 5 s at 4 gives 5 s at 10.
    aliveTime = Max(aliveTime, seconds);
    value = Max(value, strength);
}

bool Buff::RefillCooltime() {
    cooltime = TimingOf(type).Cooldown;
    return cooltime > 0;
}

bool Buff::UpdateCooltime(float dt) {
    cooltime -= dt;
    return cooltime > 0;
}

} // namespace Entity
