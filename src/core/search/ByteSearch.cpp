#include "core/search/ByteSearch.h"

#include <cstddef>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Sixteen places at a time are tested for the text's first and last byte; only where both fit
// are the bytes compared. A two-byte kana is thus found without a call per candidate byte.
const char* FindBytes(const char* from, const char* end, std::string_view text) {
    const size_t size = text.size();
    if (static_cast<size_t>(end - from) < size)
        return nullptr;
    const char* const last = end - size; // the last place the text can start
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(text.front());
    const __m128i final = _mm_set1_epi8(text.back());
    for (; last - from >= 15; from += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 1));
        for (unsigned fits = static_cast<unsigned>(_mm_movemask_epi8(
                 _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, final))));
             fits != 0; fits &= fits - 1) {
            const char* candidate = from + __builtin_ctz(fits);
            if (std::memcmp(candidate, text.data(), size) == 0)
                return candidate;
        }
    }
#endif
    for (; from <= last; ++from)
        if (*from == text.front() && std::memcmp(from, text.data(), size) == 0)
            return from;
    return nullptr;
}
