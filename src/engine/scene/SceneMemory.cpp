#include "engine/scene/SceneMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

#if __has_feature(address_sanitizer) || !__has_include(<sys/mman.h>)
constexpr bool UsesRegions = false;
#else
constexpr bool UsesRegions = true;
#endif

constexpr std::uintptr_t RegionBytes = std::uintptr_t{2} << 20;
// Every block is a multiple of this, which is also the alignment that operator new owes.
constexpr std::size_t Granule = alignof(std::max_align_t);
// Larger ones are rare and come from the heap.
constexpr std::size_t LargestBlock = 1024;
constexpr std::size_t SizeClasses = LargestBlock / Granule + 1;

constexpr std::size_t SizeClassOf(std::size_t size) {
    return (size + Granule - 1) / Granule;
}

struct FreeBlock {
    FreeBlock* Next;
};

bool IsOnLine(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % CacheLine == 0;
}

// The head of a region; the rest of it is cut into blocks from Next on, and the blocks freed are kept by size, those
// that begin on a cache line apart from the others. A block asked for on a line comes from those, or is cut on one,
// or else comes from the others, since a block off the line is better than a region more.
struct Region {
    char* Next;
    std::size_t BytesInUse = 0;
    std::array<FreeBlock*, SizeClasses> FreeBlocks{}, FreeLineBlocks{};

    static constexpr std::size_t HeadBytes =
        (sizeof(char*) * 2 + sizeof(FreeBlock*) * SizeClasses * 2 + CacheLine - 1) / CacheLine * CacheLine;
    // What a cut on a line skips is kept in pieces of this many granules where it can: a reference slot's size.
    static constexpr std::size_t SkippedPiece = 2;

    Region() : Next(reinterpret_cast<char*>(this) + HeadBytes) {}

    char* End() { return reinterpret_cast<char*>(this) + RegionBytes; }
    char* Start(bool onLine) {
        constexpr std::uintptr_t Line = CacheLine;
        return onLine ? reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(Next) + Line - 1) & ~(Line - 1))
                      : Next;
    }
    bool CanCut(std::size_t sizeClass, bool onLine) {
        return End() - Start(onLine) >= static_cast<std::ptrdiff_t>(sizeClass * Granule);
    }
    bool HasRoomFor(std::size_t sizeClass, bool onLine) {
        return FreeBlocks[sizeClass] || FreeLineBlocks[sizeClass] || CanCut(sizeClass, onLine);
    }
    void* Take(std::size_t sizeClass, bool onLine) {
        if (!HasRoomFor(sizeClass, onLine)) return nullptr;
        BytesInUse += sizeClass * Granule;
        FreeBlock*& first = onLine ? FreeLineBlocks[sizeClass] : FreeBlocks[sizeClass];
        FreeBlock*& second = onLine ? FreeBlocks[sizeClass] : FreeLineBlocks[sizeClass];
        if (first) return std::exchange(first, first->Next);
        if (second && (!onLine || !CanCut(sizeClass, onLine))) return std::exchange(second, second->Next);
        SkipTo(Start(onLine));
        return std::exchange(Next, Next + sizeClass * Granule);
    }
    void SkipTo(char* start) {
        while (Next != start) {
            const std::size_t piece =
                start - Next >= static_cast<std::ptrdiff_t>(Granule * SkippedPiece) ? SkippedPiece : 1;
            Keep(Next, piece);
            Next += piece * Granule;
        }
    }
    void Give(void* block, std::size_t sizeClass) {
        Keep(block, sizeClass);
        BytesInUse -= sizeClass * Granule;
    }
    // A block that is not in use, for the next one of its size.
    void Keep(void* block, std::size_t sizeClass) {
        FreeBlock*& head = IsOnLine(block) ? FreeLineBlocks[sizeClass] : FreeBlocks[sizeClass];
        head = new (block) FreeBlock{head};
    }
};
static_assert(sizeof(Region) <= Region::HeadBytes);

struct Regions {
    // In the order of their addresses.
    std::vector<Region*> Held;
    // Where the last block was cut.
    Region* Current = nullptr;
};

// Never destroyed: blocks may be freed at the very end of the program.
Regions& State() {
    static Regions& regions = *new Regions;
    return regions;
}

thread_local int copiesUnderway = 0;

Region* MapRegion() {
#if __has_include(<sys/mman.h>)
    // Twice the size, so that an aligned region lies within; the rest goes back at once.
    void* const mapped = mmap(nullptr, 2 * RegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + RegionBytes - 1) & ~(RegionBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (aligned + RegionBytes < start + 2 * RegionBytes)
        munmap(reinterpret_cast<void*>(aligned + RegionBytes), start + RegionBytes - aligned);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), RegionBytes, MADV_HUGEPAGE);
#endif
    return new (reinterpret_cast<void*>(aligned)) Region;
#else
    throw std::bad_alloc();
#endif
}

void UnmapRegion(Region* region) {
#if __has_include(<sys/mman.h>)
    munmap(region, RegionBytes);
#endif
}

Region* NewRegion() {
    std::vector<Region*>& held = State().Held;
    Region* const region = MapRegion();
    held.insert(std::ranges::upper_bound(held, region), region);
    return region;
}

// Once nothing in it is in use.
void Retire(Region* region) {
    Regions& state = State();
    std::erase(state.Held, region);
    if (state.Current == region) state.Current = nullptr;
    UnmapRegion(region);
}

Region* OwnerOf(const void* block) {
    const std::vector<Region*>& held = State().Held;
    auto* const region = reinterpret_cast<Region*>(reinterpret_cast<std::uintptr_t>(block) & ~(RegionBytes - 1));
    return std::ranges::binary_search(held, region) ? region : nullptr;
}

// The fullest that has room, so that the live blocks gather in few regions and the others empty.
Region* RegionWithRoomFor(std::size_t sizeClass, bool onLine) {
    Region* fullest = nullptr;
    for (Region* region : State().Held)
        if (region->HasRoomFor(sizeClass, onLine) && (!fullest || region->BytesInUse > fullest->BytesInUse))
            fullest = region;
    return fullest ? fullest : NewRegion();
}

// From the region of the last block if it can, so that what is made together lies together.
void* Cut(std::size_t sizeClass, bool onLine) {
    Regions& state = State();
    if (state.Current)
        if (void* block = state.Current->Take(sizeClass, onLine)) return block;
    state.Current = RegionWithRoomFor(sizeClass, onLine);
    return state.Current->Take(sizeClass, onLine);
}

} // namespace

void* SceneMemory::Allocate(std::size_t size, Placing placing) {
    const bool onLine = placing == Placing::OnLine;
    if (UsesRegions && copiesUnderway > 0 && size <= LargestBlock) return Cut(SizeClassOf(size), onLine);
    return ::operator new(size);
}

void SceneMemory::Free(void* block, std::size_t size) noexcept {
    Region* const region = UsesRegions && block ? OwnerOf(block) : nullptr;
    if (!region) return ::operator delete(block, size);
    region->Give(block, SizeClassOf(size));
    if (region->BytesInUse == 0) Retire(region);
}

SceneMemory::CopyScope::CopyScope() {
    ++copiesUnderway;
}

SceneMemory::CopyScope::~CopyScope() {
    --copiesUnderway;
}

bool SceneMemory::HasRegions() {
    return UsesRegions;
}

std::size_t SceneMemory::RegionsHeld() {
    return UsesRegions ? State().Held.size() : 0;
}

std::size_t SceneMemory::BytesHeld() {
    return RegionsHeld() * RegionBytes;
}

std::size_t SceneMemory::BytesInUse() {
    std::size_t bytes = 0;
    if (UsesRegions)
        for (const Region* region : State().Held)
            bytes += region->BytesInUse;
    return bytes;
}

bool SceneMemory::IsInRegion(const void* block) {
    return UsesRegions && OwnerOf(block);
}
