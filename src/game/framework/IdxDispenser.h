// Hands out the running numbers by which enemies, missiles, drops and popups tell each other apart.
#pragma once

#include "game/framework/Singleton.h"

class IdxDispenser : public SingletonAllTime<IdxDispenser> {
public:
    // 1, 2, 3 and so on.
    int Idx() { return ++idx; }
    void Init() { idx = 0; }

private:
    int idx = 0;
};
