// Pseudo-random numbers that are the same on every machine for the same seed. Each draw takes exactly one step.
#pragma once

#include <cstdint>

// A generator with a state of its own (SplitMix64). Copying it saves the state.
class RandomGenerator {
public:
    explicit RandomGenerator(int64_t seed = 0) : state(uint64_t(seed)) {}
    // A generator with an unforeseeable seed, unless Random::FixEntropy was called.
    static RandomGenerator Fresh();

    // From low up to but not including high; low when they are equal. Reversed ends give (high, low].
    int Range(int low, int high);
    int64_t Range(int64_t low, int64_t high);
    // Both ends are included.
    float Range(float low, float high);
    // From 0 to 1, both included.
    float Value();
    // From 0 up to but not including 1.
    double NextDouble();
    uint64_t NextBits();

    template <class List>
    void Shuffle(List& list) {
        for (int last = int(list.size()) - 1; last > 0; --last) {
            int other = Range(0, last + 1);
            auto item = list[other];
            list[other] = list[last];
            list[last] = item;
        }
    }

private:
    uint64_t state;
};

// The one generator that the whole game shares, for the main thread only.
class Random {
public:
    static RandomGenerator& Generator();
    static void InitState(int64_t seed) { Generator() = RandomGenerator(seed); }

    static int Range(int low, int high) { return Generator().Range(low, high); }
    static float Range(float low, float high) { return Generator().Range(low, high); }
    static float Value() { return Generator().Value(); }

    // Makes a run repeatable: seeds the shared generator and decides the seeds of all fresh ones to come.
    static void FixEntropy(int64_t seed);
};
