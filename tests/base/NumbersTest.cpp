#include "base/math/Numeric.h"
#include "base/math/Random.h"

#include <gtest/gtest.h>
#include <set>

TEST(Numeric, RoundsToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0},          {1.5, 2},           {2.5, 2},      {-2.5, -2},
                                            {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {0.0 / 0.0, 0}};
    for (const auto& [number, rounded] : cases)
        EXPECT_EQ(RoundToInt(number), rounded) << number;
    EXPECT_EQ(TruncateToInt64(9223372036854775808.0), INT64_MAX);
    EXPECT_ANY_THROW(Divide(1, 0));
    EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
    EXPECT_ANY_THROW(At(std::vector{1}, -1));
}

TEST(Numeric, SmoothDampArrivesWithinItsSpeedAndNeverOvershoots) {
    constexpr float Step = 1.f / 60, MaxSpeed = 5;
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const float next = SmoothDamp(position, 10, velocity, 0.2f, MaxSpeed, Step);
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
    EXPECT_EQ(drawn(2, 0), std::set({1, 2}));
    EXPECT_LT(*drawn(INT32_MIN, INT32_MAX).begin(), 0);
}
