#include "core/words/WordFileWalk.h"

void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    // Word files run to several megabytes: size the list once (LF or CR LF files have one LF
    // a line).
    text = text.substr(0, text.find('\0'));
    lines.reserve(lines.size() + CountLineFeeds(text) + 1);
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
}

size_t CountLineFeeds(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    count = WordFileDetail::CountMarkedBytes(pos, text.size(), [&](size_t at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at)), lf);
    });
#endif
    return count + static_cast<size_t>(std::count(text.begin() + pos, text.end(), '\n'));
}
