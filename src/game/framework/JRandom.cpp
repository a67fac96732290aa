/*
 * Builds the random picks on two basic draws, an even one and a weighted one. Picks from a number
 * range write the range out as a list, drop the excluded numbers and draw evenly from the rest.
 */
#include "game/framework/JRandom.h"

#include "base/Log.h"
#include "base/math/Random.h"
#include "base/time/Clock.h"

namespace Common {
namespace {

std::vector<int> NumbersBetween(int min, int max) {
    std::vector<int> numbers;
    // The wider counter lets the loop end even when max is the largest int.
    for (int64_t number = min; number <= max; ++number)
        numbers.push_back(int(number));
    return numbers;
}

} // namespace

int JRandom::DrawBelow(int count) {
    return Random::Range(0, count);
}

int JRandom::SelectIdxByRate(const std::vector<int>& rates) {
    // With weights 10, 0 and 30 the draw is from 1 to 40: up to 10 gives index 0, and 11 to 40
    // gives index 2.
    const int draw = Random::Range(1, Sum(rates) + 1);
    int total = 0;
    for (int i = 0; i < Count(rates); ++i)
        if (rates[i] > 0 && (total += rates[i]) >= draw) return i;
    return 0;
}

int JRandom::SelectIdxByRate(std::vector<int>& rates, const std::vector<int>& except) {
    for (int index : except)
        if (IsIndexOf(rates, index)) rates[index] = 0;
    return SelectIdxByRate(rates);
}

int JRandom::SelectNumberInRange(int min, int max, const std::vector<int>& excepts) {
    return Select(NumbersBetween(min, max), excepts);
}

std::vector<int> JRandom::GetRandomNumberList(int min, int max, int count) {
    std::vector<int> picks;
    // Without this check the numbers would run out and Select would throw on an empty list.
    if (max - min + 1 < count) {
        Log::Error("error in JRandom.GetRandomNumberList. range is strange!");
        return picks;
    }
    while (Count(picks) < count)
        picks.push_back(SelectNumberInRange(min, max, picks));
    return picks;
}

std::vector<int> JRandom::GetRandomShuffleList(int min, int max) {
    std::vector<int> numbers = NumbersBetween(min, max);
    RandomGenerator::Fresh().Shuffle(numbers);
    return numbers;
}

int JRandom::GetRandomSeed() {
    const DateTime now = Clock::Now();
    return now.Minute() * now.Second() * now.Millisecond();
}

} // namespace Common
