#include "rules/RefillRules.h"

#include <algorithm>

namespace RefillRules {

int64_t Refill(const Pool& pool, int& count, int64_t& usedAt, int64_t now) {
    if (count >= pool.Cap || usedAt <= 0) return 0;
    const int64_t missing = int64_t{pool.Cap} - count;
    const int64_t fullAt = usedAt + missing * pool.Period;
    const int64_t earned = std::clamp<int64_t>((now - usedAt) / pool.Period, 0, missing);
    count = static_cast<int>(count + earned);
    usedAt += earned * pool.Period;
    return fullAt;
}

} // namespace RefillRules
