// Clock readings for the figures.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

inline double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The processor time that this thread spends on the work. A busy machine stretches it less than the clock's time, since
// the thread's waits for a core do not count.
inline double ThreadMilliseconds(auto work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}
