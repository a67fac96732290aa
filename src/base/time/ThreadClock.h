// The processor time that the calling thread has spent, for timing work on a busy machine.
#pragma once

#include <ctime>

// The processor time that this thread spends on the work, in milliseconds. A busy machine stretches it less than the
// clock's time, since the thread's waits for a core do not count.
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
