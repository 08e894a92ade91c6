#pragma once
// Loading a big word file makes close to a million small strings, and where page faults are dear
// (virtual machines) faulting their memory in 4 KB pages costs more than the search itself.
// Backing the heap with 2 MB pages cuts the whole run to about half.

#include <cstddef>

// Makes malloc serve everything from one heap region of at least `bytes` and asks the kernel to
// back it with huge pages. Harmless where that is not possible: the heap then works as usual.
void BackHeapWithHugePages(size_t bytes);
