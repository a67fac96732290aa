#pragma once

#include <cstdint>

namespace Common::JNet {

// The hero's figures at the end of a ranked battle.
struct HeroSnapshot {
    int64_t hp = 0, maxhp = 0;
    float fireperiod = 0, fireperiodmulti = 0;
    float def = 0, cri = 0, cridamage = 0;
    int pow = 0;
};

// The hero's bonuses to gold and experience, as factors.
struct RewardMultipliers {
    float gold_mul = 1, exp_mul = 1;
};

} // namespace Common::JNet
