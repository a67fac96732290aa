// The machine's time and time zone. Tests and the driver fix both and move the time by hand. Safe on any thread.
#pragma once

#include <cstdint>

#include "base/time/DateTime.h"

class Clock {
public:
    // Milliseconds since 1970-01-01 UTC.
    static int64_t NowMs();
    static DateTime UtcNow();
    // The local time.
    static DateTime Now();
    // Local time minus UTC at an instant.
    static TimeSpan UtcOffset(int64_t unixMs);
    // Seconds from an arbitrary start, for measuring; it never jumps when the machine's time is set.
    static double MonotonicSeconds();

    // Stops the clock at an instant, in a zone without daylight saving.
    static void Fix(int64_t unixMs, TimeSpan utcOffset = {});
    // Moves a fixed clock on.
    static void Advance(double seconds);
    static void UseSystemTime();
};
