#pragma once
// The lines of the search tab's result list, as the searches write them. Result lines are
// "index:text"; the index has at least five digits, zero-padded, and as many more as it needs,
// so every line names its word whatever the list's size (a list under 100,000 words looks as it
// always did). Header lines begin with "----", none lines with "-".
//
// A search over two million words writes four million lines, so a line is not a string of its
// own: the texts lie end to end in one block, each line is where its text ends and which word
// it names, and the "index:" part is written only when a line is read. The texts are copies, so
// the lines read the same after the word list changes; only a search over word files that stay
// mapped while its lines are printed adds groups that point into the files' bytes instead, so
// that printing two million lines costs no copy of them.

#include "core/search/TFoundWords.h"
#include "core/words/TTangoList.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "00042:text" for index 42, "123456:text" for index 123456. `index` is a word index (≥ 0).
std::string FindLine(int index, std::string_view text);

// The word index a result line names: every digit before its colon. Header and none lines,
// and anything else that is not a result line, name no word.
std::optional<int> FindLineIndex(std::string_view line);

class TFindLines {
public:
    TFindLines() = default;
    // Lines as given, byte for byte.
    explicit TFindLines(const std::vector<std::string>& lines);

    // The result line of word `index` (≥ 0): its text is `text` followed by `suffix`.
    void AddWord(int index, std::string_view text, std::string_view suffix = {});
    // A line as given: a header or none line.
    void Add(std::string_view line);
    // A group: its header, the result line of each word showing its name, or the none line
    // when there is none.
    void AddGroup(const TTangoList& list, std::string_view header, const std::vector<int>& indexes,
                  std::string_view none);
    void AddGroup(std::string_view header, const TFoundWords& words, std::string_view none);
    // The same group without copying the names: its lines point into the bytes the words were
    // found in, which must outlive these lines (and every copy of them).
    void AddGroupPointingInto(std::string_view header, TFoundWords words, std::string_view none);
    // Keeps `bytes` as long as these lines or a copy of them: groups may point into them.
    void Keep(std::shared_ptr<const std::string> bytes) { FKept.push_back(std::move(bytes)); }
    // A group of those words again, sharing them (a search that lists every word twice).
    void AddGroupPointingInto(std::string_view header, std::shared_ptr<const TFoundWords> words,
                              std::string_view none);
    // A copy of lines [first, end) of these lines after them: a group equal to one already
    // added (millions of lines, when a search lists every word twice) costs one copy of a block
    // instead of a line at a time.
    void AddCopyOf(size_t first, size_t end);
    // Room for `lines` more lines holding `textBytes` more bytes of text in all. Lists run to
    // millions of lines; growing them step by step would copy and fault in their memory several
    // times over.
    void Reserve(size_t lines, size_t textBytes);
    // No lines, but the memory of the lines there were kept for those added next: a Find over
    // millions of words writes hundreds of megabytes, and memory fresh from the system costs a
    // page fault and a page of zeros for every 4 KiB of it.
    void Clear();

    size_t size() const { return FEnds.size() + FPointingRows; }
    bool empty() const { return size() == 0; }
    // Line `row` as it reads, or only its first `maxChars` characters (a character cut at the
    // end of the bytes counts as one, as SjisPrefix counts).
    std::string Line(size_t row, size_t maxChars = std::string::npos) const;
    // The same, appended to `out`: a printer writes millions of lines without a string each.
    void AppendLine(size_t row, std::string& out, size_t maxChars = std::string::npos) const;
    // Line `row` in UTF-8, appended to `out`: its text is decoded as it is appended, with no
    // copy of the line in CP932 first.
    void AppendLineAsUtf8(size_t row, std::string& out) const;
    // Lines [first, end), each followed by LF, appended to `out` in UTF-8 (decoded as they are
    // appended) or, with `asCp932`, as they are: a printer's millions of rows, walked in order
    // without looking for each row's place.
    void AppendRows(size_t first, size_t end, bool asCp932, std::string& out) const;
    std::string operator[](size_t row) const { return Line(row); }
    // The word line `row` names: FindLineIndex of the line, without writing the line.
    std::optional<int> Index(size_t row) const;

    // Walks the lines as strings, written one at a time.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;
        iterator(const TFindLines* lines, size_t row) : FLines(lines), FRow(row) {}
        std::string operator*() const { return FLines->Line(FRow); }
        iterator& operator++() {
            ++FRow;
            return *this;
        }
        bool operator==(const iterator& other) const { return FRow == other.FRow; }
        bool operator!=(const iterator& other) const { return FRow != other.FRow; }

    private:
        const TFindLines* FLines;
        size_t FRow;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }

    // The same lines, byte for byte, however each was added.
    friend bool operator==(const TFindLines& a, const TFindLines& b);
    friend bool operator!=(const TFindLines& a, const TFindLines& b) { return !(a == b); }

private:
    static constexpr int32_t AsGiven = -1; // a line kept whole: it names a word only by its text

    // A group added by AddGroupPointingInto: rows [FirstRow, FirstRow + Words.size()).
    struct TPointingRun {
        size_t FirstRow;
        size_t PointingRowsBefore; // in the runs before this one
        std::shared_ptr<const TFoundWords> Words;
    };
    // Where row `row` lies: a word of a pointing run, or the row of the copied lines.
    struct TRowPlace {
        std::optional<TFoundWord> Word; // none for a copied line
        size_t CopiedRow;
    };
    TRowPlace PlaceOf(size_t row) const;
    // The index and text of row `row`: AsGiven for a line kept whole.
    std::pair<int32_t, std::string_view> Row(size_t row) const;

    // AddWord without its checks: a group may hold millions of words, all with valid indexes.
    void AddFound(int index, std::string_view name) {
        FTexts.append(name.data(), name.size());
        FEnds.push_back(FTexts.size());
        FWords.push_back(index);
    }

    std::string_view Text(size_t row) const {
        const size_t start = row == 0 ? 0 : FEnds[row - 1];
        return std::string_view(FTexts).substr(start, FEnds[row] - start);
    }

    std::string FTexts;          // every line's text, end to end
    std::vector<size_t> FEnds;   // where each line's text ends in FTexts
    std::vector<int32_t> FWords; // the word each line names, or AsGiven
    // Rows of AddGroupPointingInto, in order; the rows between them are the copied lines.
    std::vector<TPointingRun> FPointingRuns;
    size_t FPointingRows = 0;
    std::vector<std::shared_ptr<const std::string>> FKept; // bytes of Keep
};
