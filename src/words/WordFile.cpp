/*
 * Reads and writes whole files and cuts text into views of its lines; counting the line feeds
 * first lets the line list be sized in one go.
 */
#include "words/WordFile.h"

#include "words/LopkinErrors.h"
#include "words/TFileBytes.h"
#include "words/TFileSaver.h"

#include <algorithm>

bool IsExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    // A status that cannot be read counts as no file.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    return std::string(TFileBytes::Read(path).View());
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
    TFileSaver().Save(path, bytes);
}

void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    // Word files run to several megabytes: size the list once (LF or CR LF files have one LF
    // a line).
    text = text.substr(0, text.find('\0'));
    // One more for a last line without a break. The views stay valid only while the caller's bytes
    // do.
    lines.reserve(lines.size() + CountLineFeeds(text) + 1);
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
}

size_t CountLineFeeds(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
#ifdef __SSE2__
    // Sixteen byte counters, each summed up before it could pass 255.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (pos + 16 <= text.size()) {
        // Ends after the last position with 16 bytes left: of 40 bytes, two blocks are counted
        // here and the last 8 below.
        const size_t stop = std::min(text.size() - 15, pos + 255 * 16);
        __m128i counters = zero;
        for (; pos < stop; pos += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
            // A match compares as -1, so subtracting it adds one.
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(v, lf));
        }
        // Sums each half's eight counters, at most 2040.
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    }
#endif
    return count + static_cast<size_t>(std::count(text.begin() + pos, text.end(), '\n'));
}
