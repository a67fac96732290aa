/*
 * Checks random picks by weight, exclusion and range, using a copy of the shared generator to see
 * exactly what is drawn.
 */
#include "game/framework/JRandom.h"
#include "base/math/Random.h"
#include "game/GameTest.h"

#include <gmock/gmock.h>

using Common::JRandom;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using RandomPicks = GameTest;

TEST_F(RandomPicks, AWeightedPickIsOneDrawAgainstTheRunningTotal) {
    RandomGenerator twin = Random::Generator();
    // The weights add up to 40, so the draw is 1 to 40: up to 10 picks index 0, the rest index 2,
    // and the zero weight is never picked.
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(JRandom::SelectIdxByRate({10, 0, 30}), twin.Range(1, 41) <= 10 ? 0 : 2);

    EXPECT_THAT(JRandom::GetRandomShuffleList(1, 4), UnorderedElementsAre(1, 2, 3, 4));
    // Still in step, so the shuffle drew nothing from the shared generator.
    EXPECT_EQ(Random::Generator().NextBits(), twin.NextBits());
}

TEST_F(RandomPicks, ExclusionsAndEmptyChoices) {
    std::vector rates{10, 20};
    EXPECT_EQ(JRandom::SelectIdxByRate(rates, {0}), 1);
    // Excluding an index zeroes its rate in the caller's own vector.
    EXPECT_THAT(rates, ElementsAre(0, 20));
    // With everything excluded this gives 0, the same as a pick of the first entry, whereas the
    // range version throws.
    EXPECT_EQ(JRandom::SelectIdx<int>({5, 6}, {6, 5}), 0);
    EXPECT_EQ(JRandom::SelectNumberInRange(1, 3, {1, 2}), 3);
    EXPECT_ANY_THROW(JRandom::SelectNumberInRange(1, 1, {1}));

    EXPECT_THAT(JRandom::GetRandomNumberList(1, 3, 3), UnorderedElementsAre(1, 2, 3));
    ExpectError("range is strange");
    EXPECT_TRUE(JRandom::GetRandomNumberList(1, 3, 5).empty());
}

} // namespace
