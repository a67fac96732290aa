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
