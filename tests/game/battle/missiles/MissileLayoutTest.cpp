// What every frame reads of each missile and launcher lies in few cache lines: in a crowd that outgrows the caches,
// each further line is a further wait for memory, for every member, in every frame.
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/areas/Missile_Animation.h"
#include "game/battle/missiles/enemy/shots/Missile_Bomb.h"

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

TEST(MissileLayoutTest, WhatAMissilesUpdateReadsLiesAtItsEndBeforeTheFieldsThatItsKindReads) {
    // Of its state machine a frame reads the state, the one requested and the clock, which come after the machine's
    // lists; the missile's own numbers and switches follow, and end the class.
    constexpr std::size_t MachinesLists = sizeof(std::vector<int>) + sizeof(std::vector<float>);
    const std::size_t first = __builtin_offsetof(Missile, state) + MachinesLists;
    EXPECT_LE(sizeof(Missile) - first, Line + Line / 4);
    // A kind's own fields that a frame reads come straight after it, in its padding or beyond.
    EXPECT_LE(__builtin_offsetof(Missile_Animation, StartTime), sizeof(Missile));
    EXPECT_LE(__builtin_offsetof(Missile_Bomb, CheckEnableTargetPos), sizeof(Missile) + sizeof(Throw));
}
