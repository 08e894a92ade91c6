#include "cli/HugePageHeap.h"

#include "core/base/FreshMemory.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

void BackHeapWithHugePages(size_t bytes) {
    constexpr uintptr_t hugePage = 2u << 20;
    // Big blocks too come from the heap rather than from mmap calls of their own, the heap grows
    // in one step large enough for a whole run, and freed memory stays for reuse.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
    // A thread's blocks too: a search's worker threads would otherwise fill arenas of their own,
    // outside the region, a page fault for every 4 KiB their results take.
    mallopt(M_ARENA_MAX, 1);
    // A block larger than what is left of the heap makes it grow now; everything from there to
    // the new end is the region the run will use.
    void* block = std::malloc(hugePage);
    const uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t from = reinterpret_cast<uintptr_t>(block);
    if (block != nullptr && end > from)
        AskForHugePages(block, end - from);
    std::free(block);
}
