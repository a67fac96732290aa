// Arithmetic whose edge cases are defined: rounding, conversion to integers, interpolation, checked division.
#pragma once

#include <cstdint>
#include <type_traits>

#include "base/math/Vector.h"

// These saturate: a number beyond the integer's range gives the nearest end, and NaN gives 0.
int TruncateToInt(double number);
int RoundToInt(double number); // ties to even
int FloorToInt(double number);
int CeilToInt(double number);
int64_t TruncateToInt64(double number);
int64_t RoundToInt64(double number); // ties to even
int64_t FloorToInt64(double number);
int64_t CeilToInt64(double number);

// Ties go to the even neighbour.
float Round(float number);
double Round(double number);
double Round(double number, int decimals);

// The power of single-precision numbers: their double-precision power, rounded once to single precision.
float SinglePower(float base, float exponent);

template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return b < a ? b : a;
}
template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a < b ? b : a;
}
template <class T>
constexpr T Clamp(T number, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return number < low ? low : high < number ? high : number;
}
template <class T>
constexpr T Abs(T number) {
    return number < 0 ? -number : number;
}
constexpr float Clamp01(float number) {
    return Clamp(number, 0, 1);
}
// 1 for zero as well.
constexpr float Sign(float number) {
    return number < 0 ? -1 : 1;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where the number lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float number);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
// Wraps into [0, length).
float Repeat(float number, float length);
float PingPong(float number, float length);
bool Approximately(float a, float b);

// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

// A critically damped spring that never overshoots. The maximum speed limits only the distance that it reacts to.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

[[noreturn]] void ThrowDivisionByZero();
[[noreturn]] void ThrowIndexOutOfRange(int64_t index, int64_t size);

// Integer division and remainder for divisors that come from data: zero throws.
template <class A, class B>
    requires std::is_integral_v<A> && std::is_integral_v<B>
std::common_type_t<A, B> Divide(A dividend, B divisor) {
    if (divisor == 0) ThrowDivisionByZero();
    return std::is_signed_v<B> && divisor == B(-1) ? -dividend : dividend / divisor;
}
template <class A, class B>
    requires std::is_integral_v<A> && std::is_integral_v<B>
std::common_type_t<A, B> Remainder(A dividend, B divisor) {
    if (divisor == 0) ThrowDivisionByZero();
    return std::is_signed_v<B> && divisor == B(-1) ? 0 : dividend % divisor;
}

// The size of a container as an int.
template <class List>
constexpr int Count(const List& list) {
    if constexpr (std::is_array_v<List>)
        return int(std::extent_v<List>);
    else
        return int(list.size());
}
template <class List>
constexpr bool IsIndexOf(const List& list, int64_t index) {
    return index >= 0 && index < Count(list);
}
// list[index] for an index that comes from data: out of range throws.
template <class List>
decltype(auto) At(List&& list, int64_t index) {
    if (!IsIndexOf(list, index)) ThrowIndexOutOfRange(index, Count(list));
    return list[index];
}
