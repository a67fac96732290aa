// How the ranked modes present a player's place on a board of `total` players. A place of 0 is none.
#pragma once

#include "base/math/Numeric.h"
#include "base/text/Format.h"

namespace Ranking {

constexpr bool HasPlace(int place, int total) {
    return place > 0 && total > 0;
}

// Nobody is shown as better than the top hundredth.
constexpr float Share(int place, int total) {
    return HasPlace(place, total) ? Max(float(place) / float(total), 0.01f) : 0;
}

inline std::string Describe(std::string_view format, int place, int total, int shown) {
    return HasPlace(place, total) ? Format(format, shown) : "-";
}

} // namespace Ranking
