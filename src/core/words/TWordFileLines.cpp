#include "core/words/TWordFileLines.h"

#include "core/words/WordFileWalk.h"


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
    // A block is compared with the same bytes moved on by one, so the byte after the last must
    // lie before `to`.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    if (to > 0)
        count = WordFileDetail::CountMarkedBytes(pos, to - 1, [&](size_t at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at + 1));
            return _mm_or_si128(_mm_cmpeq_epi8(v, lf),
                                _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(v, cr)));
        });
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
