/*
 * Gives the system's time or a held one, depending on isFixed. The held time lives in atomics
 * shared by the process; Fix sets it and Advance moves it. DateTime's zone shifts follow the same
 * switch through UtcOffset.
 */
#include "base/time/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "base/math/Numeric.h"

namespace {

// Microseconds, so that sixty steps of a sixtieth add up to a second.
std::atomic<int64_t> fixedMicroseconds, advancedMicroseconds;
std::atomic<int64_t> fixedOffsetMs;
std::atomic<bool> isFixed;

} // namespace

int64_t Clock::NowMs() {
    using namespace std::chrono;
    if (isFixed) return (fixedMicroseconds + advancedMicroseconds) / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Clock::UtcNow() {
    return DateTime::FromUnixMs(NowMs());
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

TimeSpan Clock::UtcOffset(int64_t unixMs) {
    if (isFixed) return TimeSpan::FromMilliseconds(double(fixedOffsetMs));
    const time_t seconds = unixMs / TimeSpan::MsPerSecond;
    tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    if (isFixed) return double(advancedMicroseconds) / 1e6;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::Fix(int64_t unixMs, TimeSpan utcOffset) {
    // Taking off what was already advanced makes NowMs return unixMs without setting the monotonic
    // time back: after Advance(2), Fix(5000) stores 3,000,000, and 3,000,000 + 2,000,000
    // microseconds are 5000 ms.
    fixedMicroseconds = unixMs * 1000 - advancedMicroseconds;
    fixedOffsetMs = utcOffset.TotalMilliseconds();
    // Set last, so a thread that sees the flag sees both values too.
    isFixed = true;
}

void Clock::Advance(double seconds) {
    advancedMicroseconds += RoundToInt64(seconds * 1e6);
}

void Clock::UseSystemTime() {
    isFixed = false;
}
