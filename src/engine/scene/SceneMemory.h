#pragma once

#include "engine/scene/Prefetch.h"

#include <cstddef>

// Where scene objects, components and their reference slots live.
//
// What a copy of a tree makes into the scene is cut from regions of 2 MB, on huge pages where the system has them, in
// the order in which it is made: an instantiated tree lies side by side, much in the order in which the passes over a
// crowd read it, and a crowd of thousands needs a few entries of the processor's address translation instead of
// thousands. A region is cut front to back, through the stretches that are free; what is freed behind the cut is free
// for any size again, joined with its free neighbours, and is cut once a pass starts over at the front, which it does
// when the regions cut since have no room left. So a scene that follows another lies in the order made in what the
// whole-run objects leave free, and a region is given back once nothing in it is in use.
//
// Whatever is made outside a copy comes from the ordinary heap: templates, which stay loaded for the whole run, and
// what code builds by hand, so that little of what outlives a scene holds a region. So does everything under the
// address sanitizer, whose own allocator must see each block to find its misuse. The scene's thread only.
//
// A block cut on a cache line begins on one: a scene object's, whose placement fills its second line. The few bytes
// skipped before it go to the next block that fits, most often the object's own reference slot. The heap's blocks
// are left as the heap gives them: templates and what code builds by hand are not passed over in crowds.
class SceneMemory {
public:
    enum class Placing { Anywhere, OnLine };

    static void* Allocate(std::size_t size, Placing placing = Placing::Anywhere);
    static void Free(void* block, std::size_t size) noexcept;

    // While one is alive, what Allocate gives comes from the regions.
    class CopyScope {
    public:
        CopyScope();
        ~CopyScope();
        CopyScope(const CopyScope&) = delete;
        CopyScope& operator=(const CopyScope&) = delete;
    };

    // False where blocks are never cut from regions.
    static bool HasRegions();
    // The regions held, and how much of them is handed out.
    static std::size_t RegionsHeld();
    static std::size_t BytesHeld();
    static std::size_t BytesInUse();
    static bool IsInRegion(const void* block);
};
