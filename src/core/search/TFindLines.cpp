#include "core/search/TFindLines.h"

#include "core/words/SjisText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace {

constexpr int MinIndexDigits = 5;

// Appends "00042:" for index 42, then at most `maxChars` characters of `text` (all of the line
// when npos). The index part is ASCII: a character a byte.
void AppendWordLine(int index, std::string_view text, size_t maxChars, std::string& out) {
    // lopkin-search prints millions of these, so no stream or format call per line.
    char digits[std::numeric_limits<unsigned>::digits10 + 1];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits),
                                            static_cast<unsigned>(index));
    (void)error; // an unsigned always fits
    const size_t digitCount = static_cast<size_t>(end - digits);
    const size_t width = std::max<size_t>(digitCount, MinIndexDigits);
    const size_t prefixChars = width + 1;
    if (maxChars < prefixChars) {
        const std::string whole = FindLine(index, {});
        out.append(whole, 0, maxChars);
        return;
    }
    out.append(width - digitCount, '0');
    out.append(digits, end);
    out += ':';
    out += maxChars == std::string::npos ? text : SjisPrefix(text, maxChars - prefixChars);
}

} // namespace

std::string FindLine(int index, std::string_view text) {
    std::string line;
    AppendWordLine(index, text, std::string::npos, line);
    return line;
}

std::optional<int> FindLineIndex(std::string_view line) {
    const size_t colon = line.find(':');
    // A sign is no digit: "-" starts the header and none lines.
    if (colon == std::string_view::npos || colon < MinIndexDigits || line[0] < '0' || line[0] > '9')
        return std::nullopt;
    int index = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + colon, index);
    if (error != std::errc() || end != line.data() + colon)
        return std::nullopt;
    return index;
}

TFindLines::TFindLines(const std::vector<std::string>& lines) {
    size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size();
    Reserve(lines.size(), bytes);
    for (const std::string& line : lines)
        Add(line);
}

void TFindLines::AddWord(int index, std::string_view text, std::string_view suffix) {
    if (index < 0)
        throw std::invalid_argument("TFindLines::AddWord: a word index is never negative");
    FTexts += text;
    FTexts += suffix;
    FEnds.push_back(FTexts.size());
    FWords.push_back(index);
}

void TFindLines::Add(std::string_view line) {
    FTexts += line;
    FEnds.push_back(FTexts.size());
    FWords.push_back(AsGiven);
}

void TFindLines::AddGroup(const TTangoList& list, std::string_view header,
                          const std::vector<int>& indexes, std::string_view none) {
    Add(header);
    const TTangoList::TColumn names = list.Names();
    for (int index : indexes)
        AddFound(index, names[static_cast<size_t>(index)]);
    if (indexes.empty())
        Add(none);
}

void TFindLines::AddGroup(std::string_view header, const std::vector<TFoundWord>& words,
                          std::string_view none) {
    Add(header);
    for (const TFoundWord& word : words)
        AddFound(word.Index, word.Name);
    if (words.empty())
        Add(none);
}

void TFindLines::AddCopyOf(size_t first, size_t end) {
    CopyRows(*this, first, end);
}

void TFindLines::Append(const TFindLines& other) {
    CopyRows(other, 0, other.size());
}

void TFindLines::CopyRows(const TFindLines& from, size_t first, size_t end) {
    if (first >= end)
        return;
    const size_t textStart = first == 0 ? 0 : from.FEnds[first - 1];
    const size_t textBytes = from.FEnds[end - 1] - textStart;
    // Room first: rows copied from these lines lie in the very blocks that grow.
    Reserve(end - first, textBytes);
    FTexts.append(from.FTexts.data() + textStart, textBytes);
    // Unsigned arithmetic: the shift may be "negative", and the sums come out right all the same.
    const size_t shift = FTexts.size() - from.FEnds[end - 1];
    // Within the room reserved: nothing is filled with zeros first, nor moved.
    for (size_t row = first; row < end; ++row) {
        FEnds.push_back(from.FEnds[row] + shift);
        FWords.push_back(from.FWords[row]);
    }
}

void TFindLines::Reserve(size_t lines, size_t textBytes) {
    FTexts.reserve(FTexts.size() + textBytes);
    FEnds.reserve(FEnds.size() + lines);
    FWords.reserve(FWords.size() + lines);
}

void TFindLines::AppendLine(size_t row, std::string& out, size_t maxChars) const {
    const std::string_view text = Text(row);
    if (FWords[row] == AsGiven)
        out += maxChars == std::string::npos ? text : SjisPrefix(text, maxChars);
    else
        AppendWordLine(FWords[row], text, maxChars, out);
}

std::string TFindLines::Line(size_t row, size_t maxChars) const {
    std::string line;
    AppendLine(row, line, maxChars);
    return line;
}

std::optional<int> TFindLines::Index(size_t row) const {
    if (FWords[row] == AsGiven)
        return FindLineIndex(Text(row));
    return FWords[row];
}

bool operator==(const TFindLines& a, const TFindLines& b) {
    if (a.size() != b.size())
        return false;
    for (size_t row = 0; row < a.size(); ++row)
        if (a.Line(row) != b.Line(row))
            return false;
    return true;
}
