#include "engine/platform/HeapMemory.h"

#include <malloc.h>

HeapMemory HeapMemory::Now() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped one by one, so they count as reserved and allocated alike.
    const auto mapped = static_cast<int64_t>(info.hblkhd);
    return {.Reserved = static_cast<int64_t>(info.arena) + mapped,
            .Allocated = static_cast<int64_t>(info.uordblks) + mapped};
}
