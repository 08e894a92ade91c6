#include "core/grid/FreshMemory.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr uintptr_t Page = 4096;
// Below this the faults saved do not pay for the system call.
constexpr size_t BigBlock = 1 << 20;

} // namespace

void BackBeforeFirstRead(void* block, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const uintptr_t at = reinterpret_cast<uintptr_t>(block);
    const uintptr_t begin = (at + Page - 1) & ~(Page - 1);
    const uintptr_t end = (at + bytes) & ~(Page - 1);
    if (bytes >= BigBlock && end > begin)
        (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}
