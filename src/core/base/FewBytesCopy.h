#pragma once
// Copies of a few bytes at a time, millions of them: the texts of a grid's cells, the first
// bytes of sort keys.

#include <cstddef>
#include <cstring>

namespace few_bytes_copy {

template <size_t N>
void CopyFixed(char* to, const char* from) {
    char bytes[N];
    std::memcpy(bytes, from, N);
    std::memcpy(to, bytes, N);
}

} // namespace few_bytes_copy

// Copies `size` bytes from `from` to `to` (the two apart). Most texts are a few bytes: two
// fixed-size copies that overlap as needed beat a call of the library's copy for each.
inline void CopyFewBytes(char* to, const char* from, size_t size) {
    using few_bytes_copy::CopyFixed;
    if (size >= 8 && size <= 16) {
        CopyFixed<8>(to, from);
        CopyFixed<8>(to + size - 8, from + size - 8);
    } else if (size >= 4 && size < 8) {
        CopyFixed<4>(to, from);
        CopyFixed<4>(to + size - 4, from + size - 4);
    } else if (size > 0 && size < 4) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    } else if (size > 16) {
        std::memcpy(to, from, size);
    }
}
