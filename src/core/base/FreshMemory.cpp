#include "core/base/FreshMemory.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr uintptr_t Page = 4096;
constexpr uintptr_t HugePage = uintptr_t{2} << 20;
// Below this the faults saved do not pay for the system call.
constexpr size_t BigBlock = 1 << 20;

// The whole pages of `size` inside the block, or nothing.
bool Inside(void* block, size_t bytes, uintptr_t size, uintptr_t& begin, uintptr_t& end) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(block);
    begin = (at + size - 1) & ~(size - 1);
    end = (at + bytes) & ~(size - 1);
    return block != nullptr && end > begin;
}

} // namespace

void AskForHugePages(void* block, size_t bytes) {
#ifdef MADV_HUGEPAGE
    uintptr_t begin = 0;
    uintptr_t end = 0;
    if (Inside(block, bytes, HugePage, begin, end))
        (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

void BackBeforeFirstRead(void* block, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    uintptr_t begin = 0;
    uintptr_t end = 0;
    if (bytes >= BigBlock && Inside(block, bytes, Page, begin, end))
        (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}
