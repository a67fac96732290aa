#pragma once

#include <cstdint>

// What the program's allocator holds, in bytes: taken from the system, and handed out of that. The rest is reserved
// but not allocated.
struct HeapMemory {
    int64_t Reserved = 0, Allocated = 0;

    int64_t Unallocated() const { return Reserved - Allocated; }

    static HeapMemory Now();
};
