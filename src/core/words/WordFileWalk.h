#pragma once
// How a word file's text falls into lines and words: shared by the word list's reader, the
// searches straight over file bytes and the conversation log, which keeps the same line rules.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Splits text into lines as the word file defines them: the text ends at the first NUL; CR LF,
// a lone CR and a lone LF each end a line; a break at the very end starts no empty line.
void SplitLines(std::string_view text, std::vector<std::string_view>& lines);

// How many LF bytes `text` holds: the number of lines of a CR LF or LF file, to make room for
// them at once.
size_t CountLineFeeds(std::string_view text);

namespace WordFileDetail {

constexpr size_t BlockSize = 64;

// Where the CRs, the LFs and the NULs lie among the `size` bytes at `bytes` (at most a block's
// worth), a bit for each byte.
struct TBreakBits {
    uint64_t Cr = 0, Lf = 0, Nul = 0;
};

inline TBreakBits BreaksIn(const char* bytes, size_t size) {
    TBreakBits bits;
#ifdef __SSE2__
    if (size >= BlockSize) {
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i nul = _mm_setzero_si128();
        const auto maskOf = [](__m128i hits, size_t part) {
            return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(hits))) << part;
        };
        for (size_t part = 0; part < BlockSize; part += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part));
            bits.Cr |= maskOf(_mm_cmpeq_epi8(v, cr), part);
            bits.Lf |= maskOf(_mm_cmpeq_epi8(v, lf), part);
            bits.Nul |= maskOf(_mm_cmpeq_epi8(v, nul), part);
        }
        return bits;
    }
#endif
    for (size_t i = 0; i < size && i < BlockSize; ++i) {
        const uint64_t bit = uint64_t{1} << i;
        bits.Cr |= bytes[i] == '\r' ? bit : 0;
        bits.Lf |= bytes[i] == '\n' ? bit : 0;
        bits.Nul |= bytes[i] == '\0' ? bit : 0;
    }
    return bits;
}

#ifdef __SSE2__
// How many bytes the 16-byte blocks at `pos`, `pos` + 16, ... before `blocksEnd` mark:
// `marksAt(at)` gives the block at `at` with all ones in each byte it counts. Sixteen byte
// counters, each summed up before it could pass 255. Moves `pos` past the blocks counted; the
// caller counts what is left.
template <typename MarksAt>
size_t CountMarkedBytes(size_t& pos, size_t blocksEnd, MarksAt&& marksAt) {
    const __m128i zero = _mm_setzero_si128();
    size_t count = 0;
    while (pos + 16 <= blocksEnd) {
        const size_t stop = std::min(blocksEnd - 15, pos + 255 * 16);
        __m128i counters = zero;
        for (; pos < stop; pos += 16)
            counters = _mm_sub_epi8(counters, marksAt(pos));
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    }
    return count;
}
#endif

} // namespace WordFileDetail

// The same lines handed one at a time to `onLine(std::string_view)`, for readers that keep no
// list of them. A word file holds three lines of a few bytes for every word, so the breaks are
// found 64 bytes at a time: one look at a block tells where every CR, LF and NUL in it lies,
// and a line costs a step to the next. Inline, so that a reader's loop keeps it all in registers.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine&& onLine) {
    using WordFileDetail::BlockSize;
    const char* const bytes = text.data();
    size_t end = text.size(); // the end of the text: its size, or the first NUL once seen
    size_t start = 0;         // where the next line starts
    for (size_t block = 0; block < end; block += BlockSize) {
        const WordFileDetail::TBreakBits bits = WordFileDetail::BreaksIn(bytes + block, end - block);
        uint64_t breaks = bits.Cr | bits.Lf;
        if (bits.Nul != 0) { // the text ends at the first NUL
            const unsigned nul = static_cast<unsigned>(__builtin_ctzll(bits.Nul));
            end = block + nul;
            breaks &= (uint64_t{1} << nul) - 1;
        }
        if (start > block) // the LF of a CR LF that closed the block before
            breaks &= ~uint64_t{0} << (start - block);
        while (breaks != 0) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctzll(breaks));
            const size_t at = block + bit;
            onLine(text.substr(start, at - start));
            // A CR and the LF right after it end one line.
            const bool pair = ((bits.Cr >> bit) & 1) != 0 &&
                              (bit + 1 < BlockSize ? ((bits.Lf >> (bit + 1)) & 1) != 0
                                                   : at + 1 < end && bytes[at + 1] == '\n');
            start = at + 1 + pair;
            const size_t passed = start - block;
            breaks = passed >= BlockSize ? 0 : breaks & (~uint64_t{0} << passed);
        }
    }
    if (start < end)
        onLine(text.substr(start, end - start));
}

// The words of a word file's text, three lines a word (name, reading, label), each handed to
// `onWord(name, reading, label)`. One or two lines left over at the end make one more word whose
// missing fields are empty: a file cut short, or written by hand, loses none of its words. The
// empty fields lie where the last line ends, so that a word's fields stay in the order of the
// text. `onWord` may rewrite the text's bytes before the end of the label it is handed: they
// are never read again.
template <typename OnWord>
void ForEachWord(std::string_view text, OnWord&& onWord) {
    // Plain locals, not an array, so that they stay in registers.
    std::string_view name, reading;
    int field = 0;
    ForEachLine(text, [&](std::string_view line) __attribute__((always_inline)) {
        if (field < 2) {
            (field++ == 0 ? name : reading) = line;
            return;
        }
        field = 0;
        onWord(name, reading, line);
    });
    if (field == 0)
        return;
    const std::string_view last = field == 1 ? name : reading;
    const std::string_view missing(last.data() + last.size(), 0);
    onWord(name, field == 1 ? missing : reading, missing);
}
