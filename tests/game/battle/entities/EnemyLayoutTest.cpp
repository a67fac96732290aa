// What every frame reads of a character's own timers and switches lies beside its state: in a crowd that outgrows the
// caches, each further line is a further wait for memory, for every member, in every frame.
#include "game/battle/entities/enemy/JEnemyData.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t Line = 64;

} // namespace

TEST(EnemyLayoutTest, TheTimersAndSwitchesThatAFrameReadsFollowTheStatesClock) {
    // The machine's lists come first; a frame reads what follows them.
    constexpr std::size_t MachinesLists = sizeof(std::vector<int>) + sizeof(std::vector<float>);
    const std::size_t first = __builtin_offsetof(JEnemyData, state) + MachinesLists;
    const std::size_t last = __builtin_offsetof(JEnemyData, MovingMissileTimer) + sizeof(float);
    EXPECT_LE(last - first, Line + Line / 4);
    for (const std::size_t field :
         {__builtin_offsetof(JEnemyData, IsInit), __builtin_offsetof(JEnemyData, IsSetDef),
          __builtin_offsetof(JEnemyData, TimerMissileSupportIsOn), __builtin_offsetof(JEnemyData, ForcedDieTimer),
          __builtin_offsetof(JEnemyData, SpeedMultiValue), __builtin_offsetof(JEnemyData, HitTimer),
          __builtin_offsetof(JEnemyData, IsUpColor), __builtin_offsetof(JEnemyData, MovingMissileRes)}) {
        EXPECT_GT(field, first);
        EXPECT_LT(field, last);
    }
}
