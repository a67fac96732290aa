/*
 * Runs the map beside a plain vector of keys, which serves as the model for membership and
 * insertion order, and then checks that references outlive growth and that copies stand apart.
 */
#include "base/data/OrderedMap.h"
#include "base/math/Random.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(OrderedMap, AgreesWithAPlainListWhileItGrowsAndShrinks) {
    RandomGenerator random(1);
    OrderedMap<std::string, int> map;
    std::vector<std::string> expected;
    for (int step = 0; step < 4000; ++step) {
        const int number = random.Range(0, 300);
        const std::string key = number == 0 ? "" : std::to_string(number);
        const bool present = std::ranges::count(expected, key) > 0;
        // Blocks of 500 steps alternate: steps 0 to 499 mostly add, 500 to 999 mostly erase, so
        // the map fills and drains four times.
        const float addChance = step / 500 % 2 == 0 ? 0.8f : 0.05f;
        if (random.Value() < addChance) {
            ASSERT_EQ(map.TryAdd(key, number), !present);
            if (!present) expected.push_back(key);
            // Holds even when TryAdd refused, because the value follows from the key.
            ASSERT_EQ(map.at(key), number);
        } else {
            ASSERT_EQ(map.erase(key), present);
            std::erase(expected, key);
        }
        ASSERT_EQ(map.Keys(), expected);
        for (const std::string& kept : expected)
            ASSERT_EQ(map.at(kept), kept.empty() ? 0 : std::stoi(kept));
    }
}

TEST(OrderedMap, KeepsReferencesValidAndCopiesIndependent) {
    OrderedMap<int, int> map;
    // Taken before a hundred insertions, so the write through it below shows whether growth moved
    // the entry.
    int& first = map[-1];
    for (int key = 0; key < 100; ++key)
        map[key] = key;
    const OrderedMap<int, int> copy = map;
    first = 5;
    EXPECT_EQ(map.at(-1), 5);
    EXPECT_EQ(copy.at(-1), 0);
    EXPECT_ANY_THROW(map.at(100));
    EXPECT_ANY_THROW(map.Add(99, 0));
}
