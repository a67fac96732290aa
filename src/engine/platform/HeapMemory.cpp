#include "engine/platform/HeapMemory.h"

#include "engine/scene/SceneMemory.h"

#include <malloc.h>

HeapMemory HeapMemory::Now() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped one by one, so they count as reserved and allocated alike.
    const auto mapped = static_cast<int64_t>(info.hblkhd);
    // The scene's regions are mapped apart from the heap.
    const auto sceneHeld = static_cast<int64_t>(SceneMemory::BytesHeld());
    const auto sceneInUse = static_cast<int64_t>(SceneMemory::BytesInUse());
    return {.Reserved = static_cast<int64_t>(info.arena) + mapped + sceneHeld,
            .Allocated = static_cast<int64_t>(info.uordblks) + mapped + sceneInUse};
}
