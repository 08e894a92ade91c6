#pragma once
// The order in which the sortable grid puts its rows when a header is pressed.
// Kept apart from the widget so that the exact placement of rows with equal keys (the sort is
// not stable, and users see that) can be pinned down in plain tests.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One row of the working table: the row's position before the sort and its key. The key is a
// view: whoever builds the table keeps the texts alive, so a swap moves no characters.
// The key's first twelve bytes are also kept as numbers, which decide nearly every comparison
// of a word list's names and readings without reaching for the text (two million texts, read
// in the order of the sort, miss the cache at almost every look).
struct TSortRow {
    TSortRow(size_t row, std::string_view key);
    std::string_view Key;
    std::uint64_t Prefix;     // bytes 0-7, big-endian, a short key padded with zeros
    std::uint32_t PrefixTail; // bytes 8-11 in the same way
    std::uint32_t Row;
};

// Key order: bytes compared as unsigned values, a key before every longer key it begins.
bool KeyLess(const TSortRow& a, const TSortRow& b);

// The key of a cell text: single-byte a–z raised to A–Z. Both bytes of a two-byte character are
// left alone, so テ (0x83 0x65) keeps its own key instead of sharing ウ's (0x83 0x45).
std::string SortKey(std::string_view text);

// Sorts rows lo..hi of `w` by key (bytes compared unsigned, a prefix before the longer text):
// a middle-pivot quicksort that hands ranges of at most five rows to BubbleSortRows.
void QuickSortRows(std::vector<TSortRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi);

// Adjacent swaps until a pass swaps nothing; a range with hi <= lo stays as it is.
void BubbleSortRows(std::vector<TSortRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi);

// Where each row goes: element i is the position (in `texts`) of the row that ends up i-th.
// The descending order is the exact reverse of the ascending one, equal keys included.
std::vector<size_t> GridSortOrder(const std::vector<std::string_view>& texts, bool ascending);
