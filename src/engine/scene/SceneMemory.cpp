#include "engine/scene/SceneMemory.h"

#include <algorithm>
#include <array>
#include <bit>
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
constexpr std::size_t Granules = RegionBytes / Granule;
// Larger ones are rare and come from the heap.
constexpr std::size_t LargestBlock = 1024;

constexpr std::size_t RoundedUp(std::size_t size, std::size_t step) {
    return (size + step - 1) / step * step;
}

// Which granules of a region are handed out, a bit each, so that blocks freed side by side are one free stretch again,
// whatever their sizes were.
class GranuleMap {
public:
    void Mark(std::size_t first, std::size_t count, bool used) {
        for (std::size_t at = first, end = first + count; at < end;) {
            const std::size_t bit = at % WordBits, bits = std::min(end - at, WordBits - bit);
            const std::uint64_t mask = (bits == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1) << bit;
            std::uint64_t& word = words[at / WordBits];
            word = used ? word | mask : word & ~mask;
            at += bits;
        }
    }
    // The first granule from the one given on that is in use, or free; Granules if none is.
    std::size_t Find(std::size_t from, bool used) const {
        for (std::size_t at = from / WordBits; at < words.size(); ++at) {
            std::uint64_t bits = used ? words[at] : ~words[at];
            if (at == from / WordBits) bits &= ~std::uint64_t{0} << from % WordBits;
            if (bits) return at * WordBits + std::countr_zero(bits);
        }
        return Granules;
    }

private:
    static constexpr std::size_t WordBits = 64;
    std::array<std::uint64_t, Granules / WordBits> words{};
};

// The head of a region; the rest of it is cut front to back, from Next on, a free stretch at a time. Blocks freed
// behind the cut are cut again once a pass starts over at the front, so that what is made together lies in the order
// made, also where it fills what an earlier scene left.
struct Region {
    GranuleMap InUse;
    // The stretch being cut, all of it free.
    char* Next;
    char* Limit;
    // What the last cut on a cache line skipped, for the next block that fits: most often the object's own slot.
    char* Skipped = nullptr;
    std::size_t SkippedBytes = 0;
    std::size_t BytesInUse = 0;
    // Whether the pass has reached the end, and whether a block has been freed since it started.
    bool IsPassed = false;
    bool HasFreed = false;

    // The map, and a line for the rest.
    static constexpr std::size_t HeadBytes = sizeof(GranuleMap) + CacheLine;

    Region() : Next(Start()), Limit(Start()) { InUse.Mark(0, HeadBytes / Granule, true); }

    char* Start() { return reinterpret_cast<char*>(this) + HeadBytes; }
    char* At(std::size_t granule) { return reinterpret_cast<char*>(this) + granule * Granule; }
    std::size_t GranuleOf(const void* block) const {
        return (static_cast<const char*>(block) - reinterpret_cast<const char*>(this)) / Granule;
    }
    std::size_t BytesFree() const { return RegionBytes - HeadBytes - BytesInUse; }
    bool MayHaveRoom(std::size_t bytes) const { return (!IsPassed || HasFreed) && BytesFree() >= bytes; }

    void* Take(std::size_t bytes, bool onLine) {
        if (!onLine && bytes <= SkippedBytes) {
            SkippedBytes -= bytes;
            return Hand(std::exchange(Skipped, Skipped + bytes), bytes);
        }
        for (;;) {
            char* const start = onLine ? AlignedToLine(Next) : Next;
            if (Limit - start >= static_cast<std::ptrdiff_t>(bytes)) {
                if (start != Next) {
                    Skipped = Next;
                    SkippedBytes = start - Next;
                }
                Next = start + bytes;
                return Hand(start, bytes);
            }
            if (!MoveToNextStretch()) return nullptr;
        }
    }
    void Give(void* block, std::size_t bytes) {
        InUse.Mark(GranuleOf(block), bytes / Granule, false);
        BytesInUse -= bytes;
        HasFreed = true;
    }
    // From the front again, through what has been freed since the last pass.
    void StartPass() {
        Next = Limit = Start();
        Skipped = nullptr;
        SkippedBytes = 0;
        IsPassed = HasFreed = false;
    }

private:
    static char* AlignedToLine(char* at) {
        return reinterpret_cast<char*>(RoundedUp(reinterpret_cast<std::uintptr_t>(at), CacheLine));
    }
    void* Hand(char* block, std::size_t bytes) {
        InUse.Mark(GranuleOf(block), bytes / Granule, true);
        BytesInUse += bytes;
        return block;
    }
    bool MoveToNextStretch() {
        const std::size_t first = InUse.Find(GranuleOf(Limit), false);
        IsPassed = first == Granules;
        Next = At(first);
        Limit = At(IsPassed ? Granules : InUse.Find(first, true));
        return !IsPassed;
    }
};
static_assert(sizeof(Region) <= Region::HeadBytes && Region::HeadBytes % CacheLine == 0);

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

// The fullest that may have room, so that the live blocks gather in few regions and the others empty.
Region* FullestWithRoomFor(std::size_t bytes) {
    Region* fullest = nullptr;
    for (Region* region : State().Held)
        if (region->MayHaveRoom(bytes) && (!fullest || region->BytesInUse > fullest->BytesInUse)) fullest = region;
    return fullest;
}

// From the region of the last block if it can, so that what is made together lies together. A region whose pass
// comes to the end without room is not asked again until a block in it is freed.
void* Cut(std::size_t bytes, bool onLine) {
    Regions& state = State();
    if (state.Current)
        if (void* block = state.Current->Take(bytes, onLine)) return block;
    while (Region* region = FullestWithRoomFor(bytes)) {
        state.Current = region;
        if (region->IsPassed) region->StartPass();
        if (void* block = region->Take(bytes, onLine)) return block;
    }
    state.Current = NewRegion();
    return state.Current->Take(bytes, onLine);
}

} // namespace

void* SceneMemory::Allocate(std::size_t size, Placing placing) {
    const bool onLine = placing == Placing::OnLine;
    if (UsesRegions && copiesUnderway > 0 && size <= LargestBlock) return Cut(RoundedUp(size, Granule), onLine);
    return ::operator new(size);
}

void SceneMemory::Free(void* block, std::size_t size) noexcept {
    Region* const region = UsesRegions && block ? OwnerOf(block) : nullptr;
    if (!region) return ::operator delete(block, size);
    region->Give(block, RoundedUp(size, Granule));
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
