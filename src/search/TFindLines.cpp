/*
 * Writes a result line as a zero-padded index, a colon and the text, and reads the index back from
 * such a line. Both directions share MinIndexDigits, so a line written with fewer digits would no
 * longer be recognised as a result.
 */
#include "search/TFindLines.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr int MinIndexDigits = 5;

} // namespace

std::string FindLine(int index, std::string_view text) {
    std::string line;
    AssignFindLine(line, index, text);
    return line;
}

void AssignFindLine(std::string& line, int index, std::string_view text) {
    // Searches write hundreds of thousands of these, so no stream or format call per line.
    char digits[std::numeric_limits<unsigned>::digits10 + 1];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits),
                                            static_cast<unsigned>(index));
    (void)error; // an unsigned always fits
    const size_t digitCount = static_cast<size_t>(end - digits);
    const size_t width = std::max<size_t>(digitCount, MinIndexDigits);
    // `text` must not view into `line`, since this may move or overwrite its bytes. Index 42 has 2
    // digits, so the width is 5, three zeros are filled in and the colon lands at offset 5.
    line.resize(width + 1 + text.size());
    char* out = line.data();
    std::fill(out, out + (width - digitCount), '0');
    std::copy(digits, end, out + (width - digitCount));
    out[width] = ':';
    std::copy(text.begin(), text.end(), out + width + 1);
}

std::optional<int> FindLineIndex(std::string_view line) {
    const size_t colon = line.find(':');
    // A sign is no digit: "-" starts the header and none lines.
    if (colon == std::string_view::npos || colon < MinIndexDigits || line[0] < '0' || line[0] > '9')
        return std::nullopt;
    int index = 0;
    // A number that stops short of the colon or overflows int makes the line name no word:
    // "12a45:x" is refused.
    const auto [end, error] = std::from_chars(line.data(), line.data() + colon, index);
    if (error != std::errc() || end != line.data() + colon)
        return std::nullopt;
    return index;
}

void TFindLines::AddGroup(std::string_view header, const std::vector<int>& indexes,
                          std::string_view none) {
    Add(header);
    for (int index : indexes)
        AddFindItem(index);
    if (indexes.empty())
        Add(none);
}
