// Allowances that refill with time: battle stamina, the entries of the special modes, equipment conversions and the
// free revive. A pool is a count and the instant of its last use; each whole period since then pays out one point.
#pragma once

#include <cstdint>

namespace RefillRules {

constexpr int64_t Minute = 60'000;
constexpr int64_t Hour = 60 * Minute;

struct Pool {
    int Cap;
    int64_t Period; // milliseconds for one point
};

constexpr Pool Stamina{150, 3 * Minute};
constexpr Pool EquipConvert{5, 24 * Hour};
constexpr Pool Infinite{3, 24 * Hour};
constexpr Pool InfiniteArcade{3, 24 * Hour};
constexpr Pool Dimension{3, 24 * Hour};
constexpr Pool DoubleBoss{5, 8 * Hour};
constexpr Pool WorldBoss{3, 12 * Hour};
constexpr Pool AdRevive{1, 4 * Hour};

// Purchases and mail may lift battle stamina above its cap, but never above this.
constexpr int MaxStaminaStack = 500;
constexpr int MaxEventEntries = 1;
constexpr int MaxAdRevivesPerDay = 3;
constexpr int MaxAdGameBonuses = 10;

// Pays out the periods that have passed, moving `usedAt` forward by exactly those so that progress toward the next
// point carries over. Returns the instant at which the pool is or was full again, or 0 when it has nothing to refill:
// it is full already or has never been used. A last use ahead of the clock, written before the clock was set back,
// counts as now: nothing refills, nothing is taken away, and the next point comes one period on.
int64_t Refill(const Pool& pool, int& count, int64_t& usedAt, int64_t now);
// The count that the pool holds at `now`, as `Refill` would make it, for a display that counts on between refills.
int CountAt(const Pool& pool, int count, int64_t usedAt, int64_t now);

} // namespace RefillRules
