// The random picks that the game's rules share. Each pick takes exactly one draw from the shared generator, so a seeded
// sequence repeats; only the shuffles use a generator of their own.
#pragma once

#include "base/data/Lists.h"

namespace Common {

class JRandom {
public:
    // A pick in proportion to the weights. When no weight is above 0 the first entry wins.
    static int SelectIdxByRate(const std::vector<int>& rates);
    // Sets the weights of the excluded indices to 0 in the caller's list.
    static int SelectIdxByRate(std::vector<int>& rates, const std::vector<int>& except);
    template <class T>
    static T SelectByRate(const std::vector<T>& values, const std::vector<int>& rates) {
        return At(values, SelectIdxByRate(rates));
    }

    // An even pick; a value listed twice is twice as likely. Throws when no value is allowed.
    template <class T>
    static T Select(const std::vector<T>& values) {
        return At(values, DrawBelow(Count(values)));
    }
    template <class T>
    static T Select(const std::vector<T>& values, const std::vector<T>& excepts) {
        return Select(Where(values, [&](const T& value) { return !Contains(excepts, value); }));
    }
    // The index of an even pick, or 0 when no value is allowed.
    template <class T>
    static int SelectIdx(const std::vector<T>& values) {
        return SelectIdxByRate(std::vector<int>(values.size(), EvenWeight));
    }
    template <class T>
    static int SelectIdx(const std::vector<T>& values, const std::vector<T>& excepts) {
        std::vector<int> rates;
        for (const T& value : values)
            rates.push_back(Contains(excepts, value) ? 0 : EvenWeight);
        return SelectIdxByRate(rates);
    }

    // In these three both ends of the range are included.
    static int SelectNumberInRange(int min, int max, const std::vector<int>& excepts = {});
    // Distinct numbers; logs an error and gives none when the range is too small.
    static std::vector<int> GetRandomNumberList(int min, int max, int count);
    static std::vector<int> GetRandomShuffleList(int min, int max);

    // Minute times second times millisecond, and so quite often 0.
    static int GetRandomSeed();

private:
    static constexpr int EvenWeight = 10;

    static int DrawBelow(int count);
};

} // namespace Common
