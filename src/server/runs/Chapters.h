// Where a profile keeps its progress through the chapters of each difficulty.
#pragma once

#include "base/math/Numeric.h"

namespace Server::Chapters {

constexpr int Normal = 1, Hard = 2, Hell = 3;

struct Keys {
    const char* Best;    // in "user": the highest chapter cleared
    const char* Latest;  // in "user": the chapter that the lobby offers
    const char* Counter; // the quest counter of the best floor
};

inline const Keys& KeysOf(int diff) {
    static constexpr Keys All[] = {{"mstg", "lcp", "br"}, {"mstg_h", "lcp_h", "hbr"}, {"mstg_i", "lcp_i", "ibr"}};
    return At(All, diff - Normal);
}

} // namespace Server::Chapters
