#pragma once

#include "engine/frame/Time.h"
#include "engine/scene/Prefetch.h"

#include <cstdint>
#include <vector>

// For a pass whose members each read memory of their own elsewhere, which nothing ahead of them asks for (a clip
// binding its target, a particle system its particles), and which runs once a frame in much the order of the frame
// before. Each member notes what it reads, and each note asks for what was noted a few notes later in the frame
// before, so that the members coming up find it at hand. A member says where its notes began in the frame before,
// which lines the notes up again after members that came or went. A note only asks for memory, which changes nothing:
// an address that has been freed since does no harm.
class PrefetchReplay {
public:
    // How far ahead a note asks, in notes.
    static constexpr size_t Ahead = 8;
    // Where the notes of a member that has not noted anything began.
    static constexpr uint32_t NotNoted = UINT32_MAX;

    // Before a member's notes: it gives where its notes began in the frame before, and keeps where they begin in this
    // one for the next.
    uint32_t Begin(uint32_t before) {
        if (frame != Time::Frame) BeginFrame();
        if (before < last.size()) skew = before - noted.size();
        return static_cast<uint32_t>(noted.size());
    }
    // The bytes from an address that the member now running reads, of which PrefetchMostLines lines at most are asked
    // for. Returns the first line that it asked for, if any.
    const void* Note(const void* address, size_t bytes) {
        const void* asked = nullptr;
        if (const size_t ahead = noted.size() + skew + Ahead; ahead < last.size()) asked = Ask(last[ahead]);
        const auto at = reinterpret_cast<uintptr_t>(address);
        noted.push_back(at / CacheLine * CacheLine | LinesReached(at, bytes));
        return asked;
    }

private:
    // A line's address with the count of lines from it in the low bits, which a line's address leaves free.
    using Lines = uintptr_t;
    static_assert(PrefetchMostLines < CacheLine);

    void BeginFrame() {
        frame = Time::Frame;
        last.swap(noted);
        noted.clear();
        skew = 0;
    }
    static const void* Ask(Lines lines) {
        const char* const first = reinterpret_cast<const char*>(lines / CacheLine * CacheLine);
        for (size_t index = 0, count = lines % CacheLine; index < count; ++index)
            __builtin_prefetch(first + index * CacheLine);
        return first;
    }

    std::vector<Lines> last, noted;
    // Where the notes being made now were made in the frame before, less where they are made now (modulo the size's
    // range, so that it may run either way).
    size_t skew = 0;
    int frame = -1;
};
