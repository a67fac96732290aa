#pragma once

#include <cstddef>
#include <cstdint>

// Asks the processor for the memory of something that a pass over a crowd will soon reach, so that the pass does not
// wait for it there. It changes nothing, and costs little when the memory is at hand already.
inline constexpr std::size_t CacheLine = 64;

// The most lines that one call asks for.
inline constexpr std::size_t PrefetchMostLines = 4;

// The cache lines that the bytes from an address reach, at most PrefetchMostLines: a thing that does not begin on a
// line reaches into one more than its size alone would say.
constexpr std::size_t LinesReached(std::uintptr_t address, std::size_t bytes) {
    if (bytes == 0) return 0;
    const std::uintptr_t first = address / CacheLine, last = (address + bytes - 1) / CacheLine;
    const std::size_t lines = last - first + 1;
    return lines < PrefetchMostLines ? lines : PrefetchMostLines;
}

// Asking reads nothing, so the address may be one noted earlier of something that has been freed since: that costs a
// request in vain and nothing more.
inline void PrefetchAt(std::uintptr_t address, std::size_t bytes) {
    const char* const line = reinterpret_cast<const char*>(address - address % CacheLine);
    for (std::size_t index = 0, lines = LinesReached(address, bytes); index < lines; ++index)
        __builtin_prefetch(line + index * CacheLine);
}

template <class T>
inline void Prefetch(const T& thing, std::size_t bytes = sizeof(T)) {
    PrefetchAt(reinterpret_cast<std::uintptr_t>(&thing), bytes);
}

// How far ahead of itself a pass asks, in members: about as many as it handles while memory answers. Each pass names
// its own distances from this one where it asks: further where it does little for each member, and nearer for what it
// finds through memory that it asked for before.
inline constexpr std::size_t PrefetchDistance = 8;
