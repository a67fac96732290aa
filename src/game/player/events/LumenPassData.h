// The player's season pass.
#pragma once

#include "game/framework/Singleton.h"

class LumenPassData : public SingletonAllTime<LumenPassData> {
public:
    bool IsPremium = false;
};
