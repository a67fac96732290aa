/*
 * Turns elapsed time into whole points for a pool whose count and last use the caller keeps.
 */
#include "rules/RefillRules.h"

#include <algorithm>

namespace RefillRules {

int64_t Refill(const Pool& pool, int& count, int64_t& usedAt, int64_t now) {
    if (count >= pool.Cap || usedAt <= 0) return 0;
    usedAt = std::min(usedAt, now);
    const int64_t missing = int64_t{pool.Cap} - count;
    // Worked out before `usedAt` moves: 148 of 150 stamina, last used at 1'000, gives 361'000.
    const int64_t fullAt = usedAt + missing * pool.Period;
    const int64_t earned = std::min<int64_t>((now - usedAt) / pool.Period, missing);
    count = static_cast<int>(count + earned);
    usedAt += earned * pool.Period;
    return fullAt;
}

int CountAt(const Pool& pool, int count, int64_t usedAt, int64_t now) {
    Refill(pool, count, usedAt, now);
    return count;
}

} // namespace RefillRules
