// The player's season pass.
#pragma once

#include "game/framework/Singleton.h"

class Value;

class LumenPassData : public SingletonAllTime<LumenPassData> {
public:
    bool IsPremium = false;
    int Season = 0;
    int64_t EndAt = 0;
    // The values of the paid track's rewards. One above DistingNumCostumeSelect is a costume's code.
    std::vector<int> LumenPassCashRewardsValues;
    static constexpr int DistingNumCostumeSelect = 1000000;

    void ApplyData(const Value& data, bool refresh);
};
