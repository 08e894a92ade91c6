#include "core/grid/GridSortOrder.h"
#include "core/grid/TGridSorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <span>

namespace {

// A row of the reference sort's working table: its number and its whole key.
struct TReferenceRow {
    size_t Row;
    std::string_view Key;
};

// The sort exactly as the grid has always done it: 1-based rows, plain recursion on both halves,
// whole keys compared, one row at a time. The library's version ranks the keys first and sorts
// the ranks with block scans on every processor; the rows it produces must not differ.
void ReferenceBubbleSort(std::vector<TReferenceRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::ptrdiff_t r = lo; r < hi; ++r) {
            if (w[r].Key > w[r + 1].Key) {
                std::swap(w[r], w[r + 1]);
                swapped = true;
            }
        }
    }
}

void ReferenceQuickSort(std::vector<TReferenceRow>& w, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    if (hi - lo < 5) {
        ReferenceBubbleSort(w, lo, hi);
        return;
    }
    const std::string_view pivot = w[(lo + hi) / 2].Key;  // the plain byte comparison
    std::ptrdiff_t i = lo, j = hi;
    while (i <= j) {
        while (w[i].Key < pivot) ++i;
        while (w[j].Key > pivot) --j;
        if (i <= j) {
            std::swap(w[i], w[j]);
            ++i;
            --j;
        }
    }
    ReferenceQuickSort(w, lo, j);
    ReferenceQuickSort(w, i, hi);
}

std::vector<size_t> ReferenceOrder(const std::vector<std::string>& texts) {
    std::vector<std::string> keys;
    for (const std::string& text : texts)
        keys.push_back(SortKey(text));
    std::vector<TReferenceRow> w{{0, ""}};  // row 0 is the header and takes no part
    for (size_t r = 0; r < texts.size(); ++r)
        w.push_back({r, keys[r]});
    ReferenceQuickSort(w, 1, static_cast<std::ptrdiff_t>(texts.size()));
    std::vector<size_t> order;
    for (size_t r = 1; r < w.size(); ++r)
        order.push_back(w[r].Row);
    return order;
}

// The texts as the second column of a grid of two, below a header row, sorted by that column:
// the texts' indexes in the order the sort puts their rows.
std::vector<size_t> Order(const std::vector<std::string>& texts, bool ascending) {
    TCellTexts cells;
    cells.Resize(2 * (texts.size() + 1));
    cells.Set(1, "header");
    for (size_t r = 0; r < texts.size(); ++r) {
        cells.Set(2 * (r + 1), std::to_string(r));
        cells.Set(2 * (r + 1) + 1, texts[r]);
    }
    std::vector<uint32_t> rows(texts.size());
    std::iota(rows.begin(), rows.end(), 1);
    TGridSorter sorter;
    sorter.SortRows(cells, 2, 1, 1, rows, ascending);
    std::vector<size_t> order;
    for (uint32_t row : rows)
        order.push_back(row - 1);
    return order;
}

TEST(SortKeyTest, FoldsSingleByteLettersOnly) {
    struct Case {
        std::string text, key;
        const char* why;
    } cases[] = {
        {"abc", "ABC", "ASCII letters are raised"},
        {"aZ`{z", "AZ`{Z", "only 0x61-0x7A change; ` and { are neighbours that stay"},
        {"\x83\x65", "\x83\x65", "the second byte of テ stays (it used to become ウ)"},
        {"a\x83\x65" "b", "A\x83\x65" "B", "letters around a two-byte character still fold"},
        {"\xB1" "a", "\xB1" "A", "a half-width kana is one byte; the letter after it folds"},
        {"\x82\x60", "\x82\x60", "full-width Ａ keeps its bytes"},
        {"a\x83", "A\x83", "a cut lead byte at the end is left as it is"},
        {"", "", "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortKey(c.text), c.key) << c.why;
}

TEST(GridSortOrderTest, OrdersByUnsignedBytesShorterFirst) {
    // Half-width kana (0xA1-0xDF) come after ASCII and after hiragana, katakana and most kanji
    // (lead bytes 0x81-0x9F), and before texts whose first byte is 0xE0 or more.
    const std::vector<std::string> texts = {
        "\xE0\x40",  // 0: a kanji with lead byte 0xE0
        "\xB1",      // 1: ｱ
        "abc",       // 2
        "\x82\xA0",  // 3: あ
        "",          // 4: the blank row
        "ab",        // 5
        "\x83\x65",  // 6: テ
        "\x83\x45",  // 7: ウ
    };
    EXPECT_EQ(Order(texts, true), (std::vector<size_t>{4, 5, 2, 3, 7, 6, 1, 0}));
    EXPECT_EQ(Order(texts, false), (std::vector<size_t>{0, 1, 6, 7, 3, 2, 5, 4}));
}

TEST(GridSortOrderTest, EqualKeysLandWhereTheQuickSortPutsThem) {
    struct Case {
        std::vector<std::string> texts;
        std::vector<size_t> ascending;
        const char* why;
    } cases[] = {
        {{"b", "B", "a", "b", "A", "b"}, {4, 2, 1, 3, 0, 5},
         "six rows partition around the middle key: the A rows swap places (not stable)"},
        {{"b", "ABC", "abc", "a"}, {3, 1, 2, 0},
         "up to five rows bubble-sort, which keeps equal keys in their order"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Order(c.texts, true), c.ascending) << c.why;
        std::vector<size_t> descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(Order(c.texts, false), descending) << "descending is the exact reverse: " << c.why;
    }
}

TEST(GridSortOrderTest, MatchesThePlainRecursionOnManyEqualKeys) {
    // Few letters and lengths around eight and twelve bytes (where the bytes ranked at once
    // end): many equal keys, many equal beginnings, keys that end where others go on with a zero
    // byte. The row counts cross where a partition stops scanning blocks and lists its rows
    // (256, 257) and where the sort takes more than one processor (32,768).
    const std::string letters("abAB\0\xFF", 6);
    std::mt19937 random(7);
    for (size_t n : {0u, 1u, 5u, 6u, 7u, 40u, 256u, 257u, 3000u, 32767u, 100000u}) {
        std::vector<std::string> texts(n);
        for (std::string& t : texts) {
            t = std::string(random() % 2 ? 6 : 10, 'x');
            for (size_t k = random() % 5; k > 0; --k)
                t += letters[random() % letters.size()];
        }
        EXPECT_EQ(Order(texts, true), ReferenceOrder(texts)) << n << " rows";
    }
}

TEST(GridSortOrderTest, RaisesLettersOnlyWhereTheKeyDoes) {
    // Keys of every length up to sixteen bytes, around the bytes ranked at once, from pieces
    // that a quick look at the bytes could get wrong: the letters at both ends of a-z and the
    // bytes just outside it, a two-byte character whose second byte lies in a-z (never raised)
    // and one whose second byte is an upper-case letter, NUL and the high bytes.
    const std::vector<std::string> pieces = {"a", "z", "A", "Z", "`", "{", "\x83\x61", "\x83\x41",
                                             std::string(1, '\0'), "\x7F", "\x80", "\xFF"};
    std::mt19937 random(11);
    for (size_t n : {300u, 40000u}) {
        std::vector<std::string> texts(n);
        for (std::string& t : texts)
            for (size_t k = random() % 9; k > 0; --k)
                t += pieces[random() % pieces.size()];
        EXPECT_EQ(Order(texts, true), ReferenceOrder(texts)) << n << " rows";
    }
}

TEST(GridSortOrderTest, PressingHeadersAgainMatchesSortingAfresh) {
    // One sorter kept between presses, as the grid keeps it, over three columns of few
    // distinct keys (so that where equal keys land shows), with cells changed between some
    // presses: each press must move the rows exactly as a sorter seeing the grid for the first
    // time would. A press on a row range other than the last one's counts too.
    constexpr size_t Columns = 3;
    const size_t rows = 40000;
    std::mt19937 random(5);
    const auto randomText = [&] {
        std::string text(random() % 2 ? 3 : 13, 'K');
        text += static_cast<char>('A' + random() % 4);
        return text;
    };
    TCellTexts cells;
    cells.Resize(Columns * (rows + 1));
    for (size_t cell = Columns; cell < Columns * (rows + 1); ++cell)
        cells.Set(cell, randomText());
    TGridSorter sorter; // kept between presses
    std::vector<uint32_t> shown(rows + 1); // the row of the cells each grid row shows
    std::iota(shown.begin(), shown.end(), 0);
    struct Press {
        size_t column;
        bool ascending;
        size_t firstRow;
        size_t changedCells; // set to new texts before the press
        const char* why;
    } presses[] = {
        {0, true, 1, 0, "the first press ranks column 0"},
        {1, true, 1, 0, "the first press of column 1"},
        {0, true, 1, 0, "column 0 again: its ranks kept by row"},
        {0, false, 1, 0, "the same column descending"},
        {2, true, 1, 0, "a third column"},
        {1, false, 1, 0, "column 1, ranked two presses back"},
        {0, true, 1, 0, "column 0 after a descending press"},
        {1, true, 1, 3, "cells changed since: nothing kept may be used"},
        {0, true, 1, 0, "column 0 after the change"},
        {0, true, 101, 0, "fewer rows than the last press"},
        {0, true, 1, 0, "all the rows again"},
    };
    for (const Press& press : presses) {
        for (size_t k = 0; k < press.changedCells; ++k)
            cells.Set(Columns + random() % (Columns * rows), randomText());
        const std::span<uint32_t> stretch = std::span(shown).subspan(press.firstRow);
        std::vector<uint32_t> expected(stretch.begin(), stretch.end());
        TGridSorter firstTime;
        firstTime.SortRows(cells, Columns, press.column, press.firstRow, expected,
                           press.ascending);
        sorter.SortRows(cells, Columns, press.column, press.firstRow, stretch, press.ascending);
        ASSERT_TRUE(std::ranges::equal(stretch, expected)) << press.why;
    }
}

TEST(GridSortOrderTest, SortsMoreRowsThanSixteenBitsCount) {
    const size_t n = 70000;
    std::vector<std::string> texts(n);
    for (size_t r = 0; r < n; ++r)
        texts[r] = std::to_string((r * 7919) % n);
    const std::vector<size_t> order = Order(texts, true);
    ASSERT_EQ(order.size(), n);
    std::vector<size_t> seen(order);
    std::sort(seen.begin(), seen.end());
    std::vector<size_t> all(n);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(seen, all) << "every row exactly once";
    for (size_t i = 1; i < n; ++i)
        ASSERT_LE(texts[order[i - 1]], texts[order[i]]) << "at " << i;
}

}  // namespace
