#pragma once
// Fresh memory of tens of megabytes: a word file as read, the records of two million words, the
// cells of a grid showing them.
//
// Where page faults are dear (virtual machines), faulting such a block in 4 KB pages costs more
// than what the program then does with it.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Asks the kernel to back the block with 2 MB pages, where it can: a five-hundredth of the page
// faults, and of the address-translation misses of whoever later reads the block out of order.
// Call it before the block is first touched; pages already there stay as they are.
void AskForHugePages(void* block, size_t bytes);

// Gives the block's pages their memory now, in one call, where the kernel can (Linux 5.14 and
// later; elsewhere nothing happens). For a block whose zeroed contents are read before they are
// written: a first read of an untouched page maps a shared page of zeros, and the write after it
// faults a second time, once for every 4 KB.
void BackBeforeFirstRead(void* block, size_t bytes);

// An allocator that leaves the new elements of a resize unset where their type allows: a vector
// about to be written whole then touches no page before the work does, and the kernel's faults
// fall to whichever processor writes first, not to one resize ahead of the work.
template <class T>
struct TUnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TUnsetAllocator<U>;
    };
    TUnsetAllocator() = default;
    template <class U>
    TUnsetAllocator(const TUnsetAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... TArgs>
    void construct(U* at, TArgs&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<TArgs>(args)...);
    }
};

// A vector for blocks of tens of megabytes that are written whole after each resize.
template <class T>
using TFreshVector = std::vector<T, TUnsetAllocator<T>>;

// Room for `count` elements of a vector or string, asked for in huge pages when it has to grow
// for it.
template <class TBlock>
void ReserveInHugePages(TBlock& block, size_t count) {
    if (block.capacity() >= count)
        return;
    block.reserve(count);
    AskForHugePages(block.data(), block.capacity() * sizeof(*block.data()));
}
