#pragma once
// Fresh memory of tens of megabytes: a word file as read, the records of two million words, the
// cells of a grid showing them.
//
// Where page faults are dear (virtual machines), faulting such a block in 4 KB pages costs more
// than what the program then does with it.

#include <cstddef>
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

// Room for `count` elements, asked for in huge pages when the vector has to grow for it.
template <class T>
void ReserveInHugePages(std::vector<T>& vector, size_t count) {
    if (vector.capacity() >= count)
        return;
    vector.reserve(count);
    AskForHugePages(vector.data(), vector.capacity() * sizeof(T));
}
