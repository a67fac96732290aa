/*
 * Checks how many 64-byte cache lines a run of bytes touches, with the count capped at four.
 */
#include "engine/scene/Prefetch.h"

#include <gtest/gtest.h>

namespace {

struct Reach {
    std::uintptr_t Address;
    std::size_t Bytes, Lines;
};

TEST(PrefetchTest, AsksForEveryLineThatTheBytesReachUpToTheMost) {
    // From 48, 16 bytes end at 63 within one line, and a 17th touches the next. From 32, 256 bytes
    // touch five lines, cut to 4.
    const Reach cases[] = {
        {0, 0, 0},    {0, 1, 1},    {0, 64, 1}, {0, 65, 2},  {48, 16, 1},  {48, 17, 2},  {48, 64, 2},
        {16, 112, 2}, {16, 113, 3}, {63, 2, 2}, {64, 64, 1}, {32, 256, 4}, {0, 1000, 4}, {4096 + 40, 48, 2},
    };
    for (const Reach& reach : cases)
        EXPECT_EQ(LinesReached(reach.Address, reach.Bytes), reach.Lines)
            << reach.Bytes << " bytes from " << reach.Address;
}

} // namespace
