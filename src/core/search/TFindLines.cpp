/*
 * Keeps result lines as one block of text with end offsets and word indexes, and writes the
 * "index:" part only when a line is read. Rows are of two kinds: copied ones, held in FTexts,
 * FEnds and FWords, and runs that point at names stored elsewhere. Reads of a single row go
 * through PlaceOf to tell the kinds apart, while AppendRows walks both in order. A copied row's
 * place in the arrays is its row number less the pointing rows before it, so runs must stay in row
 * order.
 */
#include "core/search/TFindLines.h"

#include "core/base/FreshMemory.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// FindLineIndex refuses a colon that comes before this many characters, so writer and reader share
// the constant.
constexpr int MinIndexDigits = 5;

// "4294967295:" at most.
constexpr size_t MaxPrefixBytes = std::numeric_limits<unsigned>::digits10 + 2;

// "00".."99", two digits a step.
constexpr std::array<char, 200> DigitPairs = [] {
    // The pair for i starts at 2 * i: 42 puts '4' at 84 and '2' at 85.
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes "00042:" for index 42 at `out` and returns its end. ASCII: a character a byte, the
// same in CP932 and UTF-8.
char* WriteIndexPrefix(int index, char* out) {
    // lopkin-search prints millions of these: the digits go straight to their places, two at a
    // time from the last, with no call and no copy of a string of digits made first.
    constexpr size_t mostDigits = std::numeric_limits<unsigned>::digits10 + 1;
    unsigned rest = static_cast<unsigned>(index);
    // 42 keeps five digits; 123456 passes the first bound and gets six. The bound is 64 bits wide
    // because its last step reaches 10,000,000,000, which 32 bits can't hold.
    size_t digits = MinIndexDigits;
    for (uint64_t bound = 100000; digits < mostDigits && rest >= bound; bound *= 10)
        ++digits;
    char* const end = out + digits;
    *end = ':';
    char* at = end;
    // For 42 this writes "42", then "00" before it, and stops with one place left.
    for (size_t left = digits; left >= 2; left -= 2) {
        at -= 2;
        std::memcpy(at, &DigitPairs[2 * (rest % 100)], 2);
        rest /= 100;
    }
    // An odd number of digits leaves the first place open: '0' for 42, '1' for 1234567.
    if (at != out)
        *out = static_cast<char>('0' + rest);
    return end + 1;
}

// Appends "00042:" for index 42, then at most `maxChars` characters of `text` (all of the line
// when npos), the text through `appendText`.
void AppendWordLine(int index, std::string_view text, size_t maxChars, std::string& out,
                    void (*appendText)(std::string_view, std::string&)) {
    char prefix[MaxPrefixBytes];
    const size_t prefixChars = static_cast<size_t>(WriteIndexPrefix(index, prefix) - prefix);
    // The cut falls inside the prefix: index 42 with maxChars 3 gives "000" and no text.
    if (maxChars < prefixChars) {
        out.append(prefix, maxChars);
        return;
    }
    out.append(prefix, prefixChars);
    // Prefix characters count against maxChars: 10 leaves 4 characters of text after "00042:".
    appendText(maxChars == std::string::npos ? text : SjisPrefix(text, maxChars - prefixChars),
               out);
}

void AppendAsItIs(std::string_view text, std::string& out) {
    out += text;
}

} // namespace

std::string FindLine(int index, std::string_view text) {
    std::string line;
    AppendWordLine(index, text, std::string::npos, line, AppendAsItIs);
    return line;
}

std::optional<int> FindLineIndex(std::string_view line) {
    // The first colon ends the index; later ones belong to the text.
    const size_t colon = line.find(':');
    // A sign is no digit: "-" starts the header and none lines.
    if (colon == std::string_view::npos || colon < MinIndexDigits || line[0] < '0' || line[0] > '9')
        return std::nullopt;
    int index = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + colon, index);
    // from_chars stops at the first character that is no digit, so "12a45:" ends short of the
    // colon; a number too large for int comes back as an error.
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
    // AsGiven is -1, so a negative index would turn the line into one kept whole and lose its
    // prefix.
    if (index < 0)
        throw std::invalid_argument("TFindLines::AddWord: a word index is never negative");
    FTexts += text;
    FTexts += suffix;
    // FEnds and FWords gain one entry each per copied line and must stay in step: the same row
    // number looks up both.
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

void TFindLines::AddGroup(std::string_view header, const TFoundWords& words,
                          std::string_view none) {
    Add(header);
    for (const TFoundWord& word : words)
        AddFound(word.Index, word.Name());
    if (words.empty())
        Add(none);
}

void TFindLines::AddGroupPointingInto(std::string_view header, TFoundWords words,
                                      std::string_view none) {
    // Behind a shared pointer, copies of these lines share the words instead of copying them.
    AddGroupPointingInto(header, std::make_shared<const TFoundWords>(std::move(words)), none);
}

void TFindLines::AddGroupPointingInto(std::string_view header,
                                      std::shared_ptr<const TFoundWords> words,
                                      std::string_view none) {
    Add(header);
    // An empty group adds no run, so every run holds at least one row.
    if (words->empty()) {
        Add(none);
        return;
    }
    // Taken now, because the move below leaves `words` null.
    const size_t count = words->size();
    // size() is read before FPointingRows grows, so it is the row just after the header. In an
    // empty list the run starts at row 1, and after three words the next line is row 4.
    FPointingRuns.push_back({size(), FPointingRows, std::move(words)});
    FPointingRows += count;
}

void TFindLines::AddCopyOf(size_t first, size_t end) {
    // `first` and `end` index FEnds directly, which fits the row numbers only while no row lies in
    // a run.
    if (!FPointingRuns.empty())
        throw std::logic_error("TFindLines::AddCopyOf: rows are copied lines only before any "
                               "group pointing into word files");
    if (first >= end)
        return;
    const size_t textStart = first == 0 ? 0 : FEnds[first - 1];
    const size_t textBytes = FEnds[end - 1] - textStart;
    // Room first: what is copied lies in the very blocks that grow.
    Reserve(end - first, textBytes);
    FTexts.append(FTexts.data() + textStart, textBytes);
    // How far the copied text moved. With ends 2, 5, 6, copying [1, 3) appends 4 bytes, the shift
    // is 10 - 6 = 4, and the new ends are 9 and 10.
    const size_t shift = FTexts.size() - FEnds[end - 1];
    const size_t count = end - first;
    const size_t to = FEnds.size();
    FEnds.resize(to + count);
    FWords.resize(to + count);
    for (size_t i = 0; i < count; ++i) {
        FEnds[to + i] = FEnds[first + i] + shift;
        FWords[to + i] = FWords[first + i];
    }
}

void TFindLines::Reserve(size_t lines, size_t textBytes) {
    ReserveInHugePages(FTexts, FTexts.size() + textBytes);
    ReserveInHugePages(FEnds, FEnds.size() + lines);
    ReserveInHugePages(FWords, FWords.size() + lines);
}

void TFindLines::Clear() {
    FTexts.clear();
    FEnds.clear();
    FWords.clear();
    // A copy of these lines holds its own share of the words and kept bytes, so it still reads the
    // same after this.
    FPointingRuns.clear();
    FPointingRows = 0;
    FKept.clear();
}

TFindLines::TRowPlace TFindLines::PlaceOf(size_t row) const {
    if (FPointingRuns.empty()) // every list the window shows
        return {std::nullopt, row};
    // Finds the first run starting after `row`; the run before it is the only one that can hold
    // the row.
    const auto after = std::upper_bound(
        FPointingRuns.begin(), FPointingRuns.end(), row,
        [](size_t r, const TPointingRun& run) { return r < run.FirstRow; });
    if (after == FPointingRuns.begin())
        return {std::nullopt, row};
    const TPointingRun& run = *std::prev(after);
    const TFoundWords& words = *run.Words;
    if (row - run.FirstRow < words.size())
        return {words[row - run.FirstRow], 0};
    // With a header, a run of three words and a second header, row 4 lies past the run: 4 - 0 - 3
    // gives copied row 1.
    return {std::nullopt, row - run.PointingRowsBefore - words.size()};
}

std::pair<int32_t, std::string_view> TFindLines::Row(size_t row) const {
    const TRowPlace place = PlaceOf(row);
    if (place.Word)
        return {place.Word->Index, place.Word->Name()};
    // This text is a view into FTexts, good only until the lines change.
    return {FWords[place.CopiedRow], Text(place.CopiedRow)};
}

void TFindLines::AppendLine(size_t row, std::string& out, size_t maxChars) const {
    const auto [word, text] = Row(row);
    if (word == AsGiven)
        out += maxChars == std::string::npos ? text : SjisPrefix(text, maxChars);
    else
        AppendWordLine(word, text, maxChars, out, AppendAsItIs);
}

void TFindLines::AppendLineAsUtf8(size_t row, std::string& out) const {
    const auto [word, text] = Row(row);
    if (word == AsGiven)
        AppendCp932ToUtf8(text, out);
    else
        AppendWordLine(word, text, std::string::npos, out, AppendCp932ToUtf8);
}

std::string TFindLines::Line(size_t row, size_t maxChars) const {
    std::string line;
    AppendLine(row, line, maxChars);
    return line;
}

void TFindLines::AppendRows(size_t first, size_t end, bool asCp932, std::string& out) const {
    // Each line is written straight into `out`, grown a block at a time: appending a few bytes
    // at a time would cost a call and a check for every piece of two million lines.
    size_t written = out.size();
    const auto write = [&](int32_t word, std::string_view text) {
        // The longest prefix, the text in the output's encoding and the LF: the writes below
        // aren't told where `out` ends, so the room must be there first.
        const size_t room =
            MaxPrefixBytes + (asCp932 ? text.size() : Cp932ToUtf8Room(text.size())) + 1;
        if (out.size() - written < room)
            out.resize(std::max(out.size() * 2, written + room + 4096));
        // Taken after the resize, which may move the bytes; for the same reason `written` is kept
        // as an offset between lines.
        char* at = out.data() + written;
        if (word != AsGiven)
            at = WriteIndexPrefix(word, at);
        at = asCp932 ? std::copy(text.begin(), text.end(), at) : WriteCp932AsUtf8(text, at);
        *at++ = '\n';
        written = static_cast<size_t>(at - out.data());
    };
    // The first run that ends after `first`, and the pointing rows before the rows it holds.
    auto run = std::upper_bound(FPointingRuns.begin(), FPointingRuns.end(), first,
                                [](size_t r, const TPointingRun& x) { return r < x.FirstRow; });
    size_t pointingBefore = 0;
    if (run != FPointingRuns.begin()) {
        const auto before = std::prev(run);
        // When `first` lies inside the earlier run, the walk begins there. Otherwise it begins at
        // a copied row, with all of that run's rows and those of the runs before it already
        // behind.
        if (first < before->FirstRow + before->Words->size())
            run = before;
        else
            pointingBefore = before->PointingRowsBefore + before->Words->size();
    }
    // No step here: a run advances `row` by many, a copied line by one.
    for (size_t row = first; row < end;) {
        if (run != FPointingRuns.end() && row >= run->FirstRow) {
            const TFoundWords& words = *run->Words;
            const size_t runEnd = run->FirstRow + words.size();
            const size_t stop = std::min(end, runEnd);
            for (auto word = words.At(row - run->FirstRow); row < stop; ++row, ++word) {
                const TFoundWord found = *word;
                write(found.Index, found.Name());
            }
            // A run cut short by `end` skips this, and the outer loop stops as well.
            if (row == runEnd) {
                pointingBefore = run->PointingRowsBefore + words.size();
                ++run;
            }
            continue;
        }
        const size_t copied = row - pointingBefore;
        write(FWords[copied], Text(copied));
        ++row;
    }
    // Drops the room that was grown but not written.
    out.resize(written);
}

std::optional<int> TFindLines::Index(size_t row) const {
    const auto [word, text] = Row(row);
    // A line given whole may still read as a result line: "00042:x" names word 42.
    if (word == AsGiven)
        return FindLineIndex(text);
    return word;
}

// Lines are compared as they read, so "00042:x" given whole equals word 42 added with the text
// "x".
bool operator==(const TFindLines& a, const TFindLines& b) {
    if (a.size() != b.size())
        return false;
    for (size_t row = 0; row < a.size(); ++row)
        if (a.Line(row) != b.Line(row))
            return false;
    return true;
}
