/*
 * Checks the corner cases of number conversion, inclusive range tests, eased motion and random
 * draws. Fixed inputs pin ties, saturation, NaN and empty lists; the motion test feeds each
 * frame's position and velocity into the next, and the range test gathers draws in a set to
 * compare with the whole expected range.
 */
#include "base/data/Bounds.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"

#include <gtest/gtest.h>
#include <set>

TEST(Numeric, RoundsToEvenAndSaturates) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The last input is NaN, which must
    // give 0.
    const std::pair<double, int> cases[] = {{0.5, 0},          {1.5, 2},           {2.5, 2},      {-2.5, -2},
                                            {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {0.0 / 0.0, 0}};
    for (const auto& [number, rounded] : cases)
        EXPECT_EQ(RoundToInt(number), rounded) << number;
    // The input is 2^63, one more than INT64_MAX.
    EXPECT_EQ(TruncateToInt64(9223372036854775808.0), INT64_MAX);
    EXPECT_ANY_THROW(Divide(1, 0));
    // The true quotient, 2147483648, does not fit an int; the expected result wraps around.
    EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
    EXPECT_ANY_THROW(At(std::vector{1}, -1));
}

TEST(Bounds, HoldBothEndsAndNothingBeyond) {
    EXPECT_TRUE(IsWithin(0, 0, 3) && IsWithin(3, 0, 3));
    EXPECT_FALSE(IsWithin(-1, 0, 3) || IsWithin(4, 0, 3) || IsWithin(INT64_MAX, int64_t{0}, int64_t{INT32_MAX}));
    EXPECT_FALSE(IsWithin(0.0f / 0.0f, -1e9f, 1e9f));
    EXPECT_FALSE(IsWithin(1e30f, 0.0f, 1.0f));
    EXPECT_TRUE(AllWithin(std::vector<int>{}, 1, 2));
    EXPECT_FALSE(AllWithin(std::vector{1, 2, 3}, 1, 2));
    EXPECT_FALSE(HasRepeats(std::vector<int>{}) || HasRepeats(std::vector{3, 1, 2}));
    EXPECT_TRUE(HasRepeats(std::vector{3, 1, 3}));
    EXPECT_TRUE(HasRepeats(std::vector<std::string>(10000, "61001")));
}

TEST(Numeric, SmoothDampArrivesWithinItsSpeedAndNeverOvershoots) {
    constexpr float Step = 1.f / 60, MaxSpeed = 5;
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const float next = SmoothDamp(position, 10, velocity, 0.2f, MaxSpeed, Step);
        // The limit is 5 / 60, about 0.083 a frame; 300 frames could cover 25, so 10 is within
        // reach.
        ASSERT_LE(next - position, MaxSpeed * Step);
        ASSERT_LE(position = next, 10);
    }
    EXPECT_NEAR(position, 10, 0.001);
}

TEST(Random, GivesTheSameNumbersEverywhere) {
    EXPECT_EQ(RandomGenerator(0).NextBits(), 0xE220A8397B1DCDAF);
    auto freshDraw = [] { return Random::FixEntropy(3), RandomGenerator::Fresh().NextBits(); };
    EXPECT_EQ(freshDraw(), freshDraw());
}

TEST(Random, CoversItsRangeAndNothingElse) {
    RandomGenerator random;
    auto drawn = [&](int low, int high) {
        std::set<int> numbers;
        for (int i = 0; i < 200; ++i)
            numbers.insert(random.Range(low, high));
        return numbers;
    };
    EXPECT_EQ(drawn(-1, 2), std::set({-1, 0, 1}));
    EXPECT_EQ(drawn(4, 4), std::set({4}));
    // The first bound is included and the second left out even when they are reversed.
    EXPECT_EQ(drawn(2, 0), std::set({1, 2}));
    EXPECT_LT(*drawn(INT32_MIN, INT32_MAX).begin(), 0);
}
