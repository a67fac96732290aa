/*
 * Rounds, converts and interpolates numbers with a defined result at the edges. The integer
 * conversions first round in double and then pass through Saturate; the angle functions build on
 * DeltaAngle, which wraps through Repeat.
 */
#include "base/math/Numeric.h"

#include <cmath>
#include <limits>

#include "base/text/Format.h"

namespace {

template <class Integer>
Integer Saturate(double number) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(number)) return 0;
    // The largest int64_t becomes 2^63 as a double, one more than the type holds, so equality must
    // saturate too.
    if (number >= double(Limits::max())) return Limits::max();
    if (number <= double(Limits::min())) return Limits::min();
    return Integer(number);
}

} // namespace

int TruncateToInt(double number) {
    return Saturate<int>(number);
}

int RoundToInt(double number) {
    return Saturate<int>(Round(number));
}

int FloorToInt(double number) {
    return Saturate<int>(std::floor(number));
}

int CeilToInt(double number) {
    return Saturate<int>(std::ceil(number));
}

int64_t TruncateToInt64(double number) {
    return Saturate<int64_t>(number);
}

int64_t RoundToInt64(double number) {
    return Saturate<int64_t>(Round(number));
}

int64_t FloorToInt64(double number) {
    return Saturate<int64_t>(std::floor(number));
}

int64_t CeilToInt64(double number) {
    return Saturate<int64_t>(std::ceil(number));
}

float Round(float number) {
    // Follows the current floating-point rounding mode, by default ties to even: 2.5 gives 2 and
    // 3.5 gives 4.
    return std::nearbyint(number);
}

double Round(double number) {
    return std::nearbyint(number);
}

double Round(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // With two decimals, 0.125 becomes 12.5, then 12, then 0.12.
    return Round(number * scale) / scale;
}

float SinglePower(float base, float exponent) {
    return float(std::pow(double(base), double(exponent)));
}

float InverseLerp(float from, float to, float number) {
    // Reversed ends work: 7 between 10 and 0 is -3 / -10, or 0.3. Equal ends would divide by zero.
    return from == to ? 0 : Clamp01((number - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    // Lands exactly on the target once it is within a step. A negative step moves away from it.
    return Abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float number, float length) {
    const float wrapped = number - std::floor(number / length) * length;
    // A tiny negative number can round up to the length itself, and a zero length gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float number, float length) {
    // With length 3, the number 5 is two past the turning point and gives 1.
    return length - Abs(Repeat(number, length * 2) - length);
}

bool Approximately(float a, float b) {
    constexpr float Tolerance = 1e-6f;
    // The tolerance scales with the larger number, so nothing but zero is approximately zero.
    return Abs(a - b) <= Tolerance * Max(Abs(a), Abs(b));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; the other way 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return Abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

// The velocity carries the motion from one call to the next, so the caller keeps one for each
// value it smooths.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    constexpr float ShortestTime = 0.0001f;
    if (deltaTime <= 0) return current;
    smoothTime = Max(smoothTime, ShortestTime);
    const float frequency = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float decay = std::exp(-frequency * deltaTime);

    // The closed solution of the spring over the step, so a long step stays stable. Where reach
    // cuts the offset, current - offset stands in for the target.
    const float next = current - offset + (offset + drift) * decay;
    // From below, passing the target counts; from above, reaching it does too. The motion then
    // ends there, at rest.
    const bool overshoots = (target > current) == (next > target);
    velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
    return overshoots ? target : next;
}

void ThrowDivisionByZero() {
    Fail("division by zero");
}

void ThrowIndexOutOfRange(int64_t index, int64_t size) {
    Fail("index {0} is outside a list of {1}", index, size);
}
