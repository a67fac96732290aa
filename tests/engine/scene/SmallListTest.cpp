/*
 * Checks SmallList, a list that keeps its first few items inside itself, against std::vector as
 * the model of right behaviour. Its sizes are picked to fall below, at and beyond the inline
 * capacity, so both kinds of storage and the step between them are run. Items turns a list into a
 * vector for comparing.
 */
#include "engine/scene/SmallList.h"

#include <gmock/gmock.h>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

template <class List>
std::vector<int> Items(const List& list) {
    // The braces pick the vector's iterator-range constructor, since an iterator does not convert
    // to int.
    return {list.begin(), list.end()};
}

TEST(SmallListTest, GrowsOutOfItselfKeepingTheOrder) {
    SmallList<int, 2> inlineFirst;
    SmallList<int> heapOnly;
    std::vector<int> expected;
    for (int value = 0; value < 40; ++value) {
        inlineFirst.push_back(value);
        heapOnly.push_back(value);
        expected.push_back(value);
    }
    EXPECT_THAT(Items(inlineFirst), ElementsAreArray(expected));
    EXPECT_THAT(Items(heapOnly), ElementsAreArray(expected));
    EXPECT_EQ(inlineFirst.back(), 39);
    EXPECT_EQ(inlineFirst[17], 17);
}

TEST(SmallListTest, InsertsAndRemovesInPlace) {
    // clang-format off: what each case starts from, does, and leaves
    struct Case { std::vector<int> Start; int At, Inserted, Removed; std::vector<int> Left; };
    const Case cases[] = {
        {{},           0, 7, 9, {7}},
        {{1, 2},       0, 7, 2, {7, 1}},          // at the front, within the inline items
        {{1, 2, 3},    1, 7, 1, {7, 2, 3}},       // the insertion outgrows them
        {{1, 2, 1, 3}, 4, 1, 1, {2, 3}},          // every equal item goes
        {{1, 2, 3, 4}, 2, 9, 5, {1, 2, 9, 3, 4}}, // nothing to remove
    };
    // clang-format on
    for (const Case& test : cases) {
        SmallList<int, 2> list;
        for (int value : test.Start)
            list.push_back(value);
        // The position is taken from begin() after the filling, because growing may move the
        // items.
        list.insert(list.begin() + test.At, test.Inserted);
        list.Remove(test.Removed);
        EXPECT_EQ(Items(list), test.Left) << "inserting " << test.Inserted << " at " << test.At;
        const auto isOdd = [](int value) { return value % 2 == 1; };
        std::vector<int> even = test.Left;
        // The model loses the same odd items, so {1, 2, 9, 3, 4} must leave {2, 4} in both.
        std::erase_if(even, isOdd);
        list.RemoveIf(isOdd);
        EXPECT_EQ(Items(list), even);
    }
}

TEST(SmallListTest, AMovedListLeavesAnEmptyOneThatCanGrowAgain) {
    // With room for 3 inline, these counts move a part-filled, a just full and an outgrown list.
    for (const int count : {1, 3, 12}) {
        SmallList<int, 3> from;
        for (int value = 0; value < count; ++value)
            from.push_back(value);
        SmallList<int, 3> to = std::move(from);
        EXPECT_EQ(to.size(), size_t(count));
        EXPECT_EQ(to.back(), count - 1);
        EXPECT_TRUE(from.empty());

        for (int value = 0; value < 5; ++value)
            from.push_back(100 + value);
        // The target still holds its first items here, and they must be replaced, not added to.
        to = std::move(from);
        EXPECT_THAT(Items(to), ElementsAre(100, 101, 102, 103, 104));
        EXPECT_TRUE(from.empty());
    }
}

} // namespace
