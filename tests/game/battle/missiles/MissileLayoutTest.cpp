// What every frame reads of each missile and launcher lies in few cache lines: in a crowd that outgrows the caches,
// each further line is a further wait for memory, for every member, in every frame.
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t Line = 64;

// The cache lines from the one in which the first field begins to the one in which the last ends, counted from the
// start of the object.
struct Lines {
    std::size_t First, Last;
};

template <class Last>
Lines Between(std::size_t firstOffset, std::size_t lastOffset) {
    return {firstOffset / Line, (lastOffset + sizeof(Last) - 1) / Line};
}

} // namespace

TEST(MissileLayoutTest, AFramesMovementAndALaunchersClockLieInTheLineAfterTheComponents) {
    // The line after the engine's part of a component, which a pass over the ticking components asks for with it.
    const std::size_t following = sizeof(Component) / Line;
    const Lines movement = Between<Ref<JEnemy>>(__builtin_offsetof(JObject, Dir), __builtin_offsetof(JObject, Target));
    const Lines clock = Between<bool>(__builtin_offsetof(MissileOption, timer),
                                      __builtin_offsetof(MissileOption, ControlAttackAniInEachMissile));
    EXPECT_EQ(movement.First, following);
    EXPECT_EQ(movement.Last, following);
    EXPECT_EQ(clock.First, following);
    EXPECT_EQ(clock.Last, following);
}

TEST(MissileLayoutTest, WhatAMissilesUpdateReadsSpansThreeLines) {
    // Of its state machine, a frame reads the state, the one requested and the clock, which lie before the clock's
    // list of the times that it has reported; the machine comes after the missile's own numbers.
    constexpr std::size_t StateRead = sizeof(Entity::StateClock) - sizeof(std::vector<float>);
    EXPECT_GE(StateRead, 2 * sizeof(MissileState) + sizeof(int) + sizeof(float));
    const std::size_t first = __builtin_offsetof(Missile, MyTimer), machine = __builtin_offsetof(Missile, state);
    ASSERT_LT(first, machine);
    const Lines update = Between<char[StateRead]>(first, machine);
    EXPECT_LE(update.Last - update.First + 1, 3u);
}
