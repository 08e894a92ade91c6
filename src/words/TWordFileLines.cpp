#include "words/TWordFileLines.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

TWordFileLines::TWordFileLines(std::string_view fileBytes)
    : FText(fileBytes.substr(0, fileBytes.find('\0'))) {}

size_t TWordFileLines::Count() {
    // A break at the very end starts no empty line; any other last line counts.
    if (!FCount)
        FCount = BreaksIn(0, FText.size()) + (!FText.empty() && !IsBreak(FText.back()));
    return *FCount;
}

size_t TWordFileLines::BreaksIn(size_t from, size_t to) const {
    // An LF is a break, and so is a CR but for the one right before an LF: CR LF is one break.
    const char* const bytes = FText.data();
    size_t count = 0;
    size_t pos = from;
#ifdef __SSE2__
    // Sixteen byte counters, each summed up before it could pass 255. A block is compared with
    // the same bytes moved on by one, so the byte after the last must lie before `to`.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (pos + 17 <= to) {
        const size_t stop = std::min(to - 16, pos + 255 * 16);
        __m128i counters = zero;
        for (; pos < stop; pos += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos + 1));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(v, lf));
            counters = _mm_sub_epi8(counters, _mm_andnot_si128(_mm_cmpeq_epi8(next, lf),
                                                               _mm_cmpeq_epi8(v, cr)));
        }
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    }
#endif
    // The rest, and the short stretches between two hits of a search, without a branch on
    // what a byte is: breaks come every few bytes, too often to be guessed.
    for (; pos < to; ++pos) {
        const bool lfAfter = pos + 1 < FText.size() && bytes[pos + 1] == '\n';
        count += (bytes[pos] == '\n') | ((bytes[pos] == '\r') & !lfAfter);
    }
    return count;
}

TWordFileLines::TLine TWordFileLines::LineAt(size_t pos) {
    if (FHasLast && pos >= FLast.Start && pos < FLast.End)
        return FLast;
    size_t start = pos;
    while (start > 0 && !IsBreak(FText[start - 1]))
        --start;
    size_t end = pos;
    while (end < FText.size() && !IsBreak(FText[end]))
        ++end;
    FLast = {start, end};
    FHasLast = true;
    return FLast;
}

TWordFileLines::TLine TWordFileLines::LineBefore(TLine line) const {
    size_t end = line.Start - 1; // where the break before the line starts
    if (FText[end] == '\n' && end > 0 && FText[end - 1] == '\r')
        --end;
    size_t start = end;
    while (start > 0 && !IsBreak(FText[start - 1]))
        --start;
    return {start, end};
}

TWordFileLines::TLine TWordFileLines::LineAfter(TLine line) const {
    size_t start = line.End + 1; // past the break after the line
    if (FText[line.End] == '\r' && start < FText.size() && FText[start] == '\n')
        ++start;
    size_t end = start;
    while (end < FText.size() && !IsBreak(FText[end]))
        ++end;
    return {start, end};
}

size_t TWordFileLines::IndexOf(TLine line) {
    if (line.Start < FCountedTo) { // asked out of order: count from the start again
        FCountedTo = 0;
        FCountedLines = 0;
    }
    FCountedLines += BreaksIn(FCountedTo, line.Start);
    FCountedTo = line.Start;
    return FCountedLines;
}
