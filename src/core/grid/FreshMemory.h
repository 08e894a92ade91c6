#pragma once
// Fresh memory of tens of megabytes, such as the cells of a grid showing two million words.

#include <cstddef>

// Gives the block's pages their memory now, in one call, where the kernel can (Linux 5.14 and
// later; elsewhere nothing happens). For a block whose zeroed contents are read before they are
// written: a first read of an untouched page maps a shared page of zeros, and the write after it
// faults a second time, once for every 4 KB.
void BackBeforeFirstRead(void* block, size_t bytes);
