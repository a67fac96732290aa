// Replaces the global allocator with one that counts. The array and no-throw forms of new all lead here.
#include "bench/Figure.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

} // namespace

int64_t AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
