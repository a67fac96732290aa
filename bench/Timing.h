// Clock readings for the figures.
#pragma once

#include "base/time/ThreadClock.h"

#include <algorithm>
#include <chrono>
#include <vector>

inline double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The least and the greatest of a figure's runs, which the pages give beside its median.
inline double Least(const std::vector<double>& values) {
    return *std::ranges::min_element(values);
}
inline double Most(const std::vector<double>& values) {
    return *std::ranges::max_element(values);
}

// How a figure grows with a crowd grown `factor` times: the grown runs' median over `factor` times the plain runs'. It
// is 1 where the figure grows as the crowd does.
inline double GrowthOf(const std::vector<double>& grown, const std::vector<double>& plain, int factor) {
    return Median(grown) / (factor * Median(plain));
}
