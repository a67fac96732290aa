/*
 * Draws numbers by stepping a 64-bit state and mixing its bits; the ranges and fractions are
 * scaled from one such draw. Fresh generators get their seeds from secure random bytes or, after
 * FixEntropy, from a fixed generator under a lock.
 */
#include "base/math/Random.h"

#include <cstring>
#include <mutex>
#include <optional>

#include "base/bytes/Cipher.h"
#include "base/math/Numeric.h"

namespace {

std::mutex entropyLock;
std::optional<RandomGenerator> fixedEntropy;

} // namespace

RandomGenerator RandomGenerator::Fresh() {
    const std::lock_guard guard(entropyLock);
    // Each fresh generator uses up one draw, so a repeatable run must also create them in the same
    // order.
    if (fixedEntropy) return RandomGenerator(int64_t(fixedEntropy->NextBits()));
    int64_t seed;
    std::memcpy(&seed, SecureRandomBytes(sizeof seed).data(), sizeof seed);
    return RandomGenerator(seed);
}

uint64_t RandomGenerator::NextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int low, int high) {
    return int(Range(int64_t(low), int64_t(high)));
}

int64_t RandomGenerator::Range(int64_t low, int64_t high) {
    // Subtracted as unsigned, since the span between two int64_t can exceed the signed range.
    const uint64_t width = uint64_t(Max(low, high)) - uint64_t(Min(low, high));
    // The top half of the product scales the draw to 0..width-1: a draw of 2^63 with width 10
    // gives 5.
    const auto offset = int64_t(__uint128_t(NextBits()) * width >> 64);
    return low <= high ? low + offset : low - offset;
}

float RandomGenerator::Range(float low, float high) {
    return Clamp(LerpUnclamped(low, high, Value()), Min(low, high), Max(low, high));
}

float RandomGenerator::Value() {
    constexpr int Precision = 24;
    // A float holds 24 bits exactly. Dividing by the largest such number lets 1 occur, while
    // NextDouble divides by the count and stays below it.
    return float(NextBits() >> (64 - Precision)) / float((1 << Precision) - 1);
}

double RandomGenerator::NextDouble() {
    constexpr int Precision = 53;
    return double(NextBits() >> (64 - Precision)) / double(int64_t(1) << Precision);
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator = RandomGenerator::Fresh();
    return generator;
}

void Random::FixEntropy(int64_t seed) {
    // Must precede the lock: the first use of Generator calls Fresh, which takes the same mutex
    // and would deadlock.
    InitState(seed);
    const std::lock_guard guard(entropyLock);
    fixedEntropy = RandomGenerator(~seed);
}
