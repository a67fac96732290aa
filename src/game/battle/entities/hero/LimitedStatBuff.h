// One timed change to a stat, as a pooled record. It carries a whole or a fractional amount, never both.
#pragma once

namespace Common {
enum class StatType : int;
}

struct LimitedStatBuff {
    // Seconds left.
    float Timer = 0;
    Common::StatType Stat{};
    int Value = 0;
    float Valuef = 0;
    // The aura that it comes from, if any.
    int _id = 0;

    void Init(Common::StatType statType, float timer, int value, int id = 0) {
        *this = {timer, statType, value, 0, id};
    }
    void Init(Common::StatType statType, float timer, float value, int id = 0) {
        *this = {timer, statType, 0, value, id};
    }
};
