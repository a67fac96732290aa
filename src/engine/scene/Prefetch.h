#pragma once

#include <cstddef>

// Asks the processor for the memory of something that a pass over a crowd will soon reach, so that the pass does not
// wait for it there. It changes nothing, and costs little when the memory is at hand already.
inline constexpr std::size_t CacheLine = 64;

template <class T>
inline void Prefetch(const T& thing, std::size_t bytes = sizeof(T)) {
    constexpr std::size_t MostLines = 4;
    const char* const start = reinterpret_cast<const char*>(&thing);
    for (std::size_t offset = 0; offset < bytes && offset < CacheLine * MostLines; offset += CacheLine)
        __builtin_prefetch(start + offset);
}

// How far ahead of itself a pass asks, in members: about as many as it handles while memory answers.
inline constexpr std::size_t PrefetchDistance = 8;
