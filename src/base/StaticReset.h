#pragma once

#include "base/Macros.h"

// Mutable statics register how to put themselves back, so that one test cannot leak into the next:
//
//     STATIC_RESET(IdxDispenser::Next = 0)
#define STATIC_RESET(...) static const StaticReset UNIQUE_NAME(staticReset)([] { __VA_ARGS__; });

class StaticReset {
public:
    explicit StaticReset(void (*reset)());
    static void RunAll();
};
