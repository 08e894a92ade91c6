#include "core/grid/TCellTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Every cell read back equals what a plain vector of strings holds after the same changes.
void ExpectSame(const TCellTexts& texts, const std::vector<std::string>& expected,
                const std::string& when) {
    ASSERT_EQ(texts.Size(), expected.size()) << when;
    for (size_t cell = 0; cell < expected.size(); ++cell)
        ASSERT_EQ(texts[cell], expected[cell]) << "cell " << cell << ", " << when;
}

size_t LiveBytes(const std::vector<std::string>& cells) {
    size_t bytes = 0;
    for (const std::string& text : cells)
        bytes += text.size();
    return bytes;
}

} // namespace

// Many rounds of the changes a grid makes (cells overwritten with longer, shorter, empty texts
// and with the texts of other cells, rows permuted, the grid shrunk and grown), checked against
// plain strings: the dead bytes are dropped again and again on the way, and no text may suffer.
TEST(CellTextsTest, KeepsEveryTextThroughManyChangesAndCompactions) {
    constexpr size_t Columns = 3;
    std::mt19937 random(14);
    auto randomText = [&] {
        std::string text(random() % 40, '\0');
        for (char& c : text)
            c = static_cast<char>(random());
        return text;
    };
    TCellTexts texts;
    std::vector<std::string> expected;
    texts.Resize(300 * Columns);
    expected.resize(300 * Columns);
    size_t mostHeld = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string when = "round " + std::to_string(round);
        for (int k = 0; k < 2000; ++k) {
            const size_t cell = random() % expected.size();
            if (k % 7 == 0) {
                const size_t from = random() % expected.size(); // possibly the same cell
                texts.Set(cell, texts[from]);
                expected[cell] = expected[from];
            } else {
                const std::string text = k % 11 == 0 ? std::string() : randomText();
                texts.Set(cell, text);
                expected[cell] = text;
            }
        }
        mostHeld = std::max(mostHeld, texts.HeldBytes());
        // Dead bytes never outnumber the live ones by more than a little slack.
        ASSERT_LE(texts.HeldBytes(), 2 * LiveBytes(expected) + 64 * 1024 + 40) << when;
        ExpectSame(texts, expected, when);

        const size_t rows = expected.size() / Columns;
        const size_t first = random() % rows;
        std::vector<uint32_t> order(rows - first);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        texts.PermuteRows(first, Columns, order);
        std::vector<std::string> moved(expected);
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t c = 0; c < Columns; ++c)
                moved[(first + i) * Columns + c] = expected[(first + order[i]) * Columns + c];
        expected = moved;
        ExpectSame(texts, expected, when + ", rows permuted");

        const size_t newRows = 100 + random() % 400;
        texts.Resize(newRows * Columns);
        expected.resize(newRows * Columns);
        ExpectSame(texts, expected, when + ", resized");
    }
    // The rounds wrote far more than the block ever held: the dead bytes went again and again.
    EXPECT_LT(mostHeld, 200u * 2000u * 20u / 4u);
}

// Emptying every cell of a big grid gives its bytes back, as a grid reset to two rows must.
TEST(CellTextsTest, EmptiedCellsGiveTheirBytesBack) {
    TCellTexts texts;
    texts.Resize(100000);
    for (size_t cell = 0; cell < texts.Size(); ++cell)
        texts.Set(cell, "a text of some length " + std::to_string(cell));
    ASSERT_GT(texts.HeldBytes(), 2000000u);
    for (size_t cell = 0; cell < texts.Size(); cell += 2)
        texts.Set(cell, {});
    EXPECT_EQ(texts[1], "a text of some length 1");
    EXPECT_EQ(texts[99999], "a text of some length 99999");
    texts.Resize(6);
    EXPECT_LT(texts.HeldBytes(), 200u);
    EXPECT_EQ(texts[5], "a text of some length 5");
    EXPECT_EQ(texts[4], "");
}

// Cells dropped by a shrink and added again by a later growth read empty, whether the growth
// stays within the room the cells had or goes past it.
TEST(CellTextsTest, CellsAddedAgainAfterAShrinkAreEmpty) {
    const size_t shrunkTo[] = {900, 600, 100, 1, 0};
    for (size_t shrunk : shrunkTo) {
        TCellTexts texts;
        texts.Resize(1000);
        for (size_t cell = 0; cell < texts.Size(); ++cell)
            texts.Set(cell, "cell " + std::to_string(cell));
        texts.Resize(shrunk);
        texts.Resize(999);
        texts.Resize(1200);
        ASSERT_EQ(texts.Size(), 1200u);
        for (size_t cell = 0; cell < texts.Size(); ++cell)
            ASSERT_EQ(texts[cell], cell < shrunk ? "cell " + std::to_string(cell) : "")
                << "cell " << cell << " after a shrink to " << shrunk;
    }
}

// Texts lying in shared bytes are not copied, and the cells keep reading them right through
// every kind of change: overwritten with copied texts and back, moved with their rows, dropped
// by shrinks, and copied into the block when another stretch of bytes is shared, after which
// the old bytes may change without any cell noticing.
TEST(CellTextsTest, SharedTextsStayRightThroughChangesAndASwitchOfBytes) {
    std::mt19937 random(7);
    auto pool = [&](char first) {
        auto bytes = std::make_shared<std::string>(100000, '\0');
        for (char& c : *bytes)
            c = static_cast<char>(first + random() % 20);
        return bytes;
    };
    std::shared_ptr<std::string> shared = pool('a');
    auto sharedText = [&] {
        const size_t at = random() % (shared->size() - 40);
        return std::string_view(*shared).substr(at, 1 + random() % 39);
    };
    constexpr size_t Columns = 3;
    TCellTexts texts;
    std::vector<std::string> expected(200 * Columns);
    texts.Resize(expected.size());
    texts.ShareBytes(*shared, shared);
    for (int round = 0; round < 60; ++round) {
        const std::string when = "round " + std::to_string(round);
        const size_t heldBefore = texts.HeldBytes();
        size_t copiedBytes = 0;
        for (int k = 0; k < 500; ++k) {
            const size_t cell = random() % expected.size();
            if (k % 5 == 0) {
                const std::string text(random() % 30, 'x');
                texts.Set(cell, text);
                expected[cell] = text;
                copiedBytes += text.size();
            } else if (k % 7 == 0) {
                const size_t from = random() % expected.size();
                texts.Set(cell, texts[from]);
                expected[cell] = expected[from];
                copiedBytes += expected[from].size();
            } else {
                const std::string_view text = sharedText();
                texts.Set(cell, text);
                expected[cell] = text;
            }
        }
        // Only the texts that were not shared took room in the block.
        ASSERT_LE(texts.HeldBytes(), std::max(heldBefore + copiedBytes, 2 * LiveBytes(expected) + 64 * 1024 + 40)) << when;
        ExpectSame(texts, expected, when);

        const size_t rows = expected.size() / Columns;
        std::vector<uint32_t> order(rows);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        texts.PermuteRows(0, Columns, order);
        std::vector<std::string> moved(expected);
        for (size_t i = 0; i < rows; ++i)
            for (size_t c = 0; c < Columns; ++c)
                moved[i * Columns + c] = expected[order[i] * Columns + c];
        expected = moved;
        ExpectSame(texts, expected, when + ", rows permuted");

        if (round % 10 == 9) {
            std::shared_ptr<std::string> old = shared;
            shared = pool(static_cast<char>('A' + round / 10));
            texts.ShareBytes(*shared, shared);
            std::fill(old->begin(), old->end(), '#');
            ExpectSame(texts, expected, when + ", other bytes shared and the old ones changed");
        }
        const size_t newRows = 100 + random() % 200;
        texts.Resize(newRows * Columns);
        expected.resize(newRows * Columns);
        ExpectSame(texts, expected, when + ", resized");
    }
}

// The shared bytes are kept exactly as long as some cell points into them: texts of the cells'
// own set before the first shared one do not end the sharing, the last shared cell to change
// or go does.
TEST(CellTextsTest, SharedBytesLiveAsLongAsACellPointsIntoThem) {
    struct TCase {
        const char* name;
        std::function<void(TCellTexts&)> lastPointerGoes;
        const char* cell1After; // null when the cell is gone
    };
    const TCase cases[] = {
        {"overwritten with a text of its own", [](TCellTexts& t) { t.Set(1, std::string("own")); },
         "own"},
        {"emptied", [](TCellTexts& t) { t.Set(1, {}); }, ""},
        {"dropped by a shrink", [](TCellTexts& t) { t.Resize(1); }, nullptr},
        {"copied when other bytes are shared",
         [](TCellTexts& t) { t.ShareBytes("other", std::make_shared<int>(0)); }, "second"},
    };
    for (const TCase& c : cases) {
        TCellTexts texts;
        texts.Resize(4);
        std::weak_ptr<std::string> watched;
        {
            auto bytes = std::make_shared<std::string>("first second third");
            watched = bytes;
            const std::string_view view(*bytes);
            texts.ShareBytes(view, bytes);
            texts.Set(0, std::string("a text of its own"));
            texts.Set(1, view.substr(6, 6));
            texts.Set(2, view.substr(0, 5));
            texts.Set(2, std::string("another"));
        }
        EXPECT_FALSE(watched.expired()) << c.name;
        EXPECT_EQ(texts[1], "second") << c.name;
        EXPECT_EQ(texts.HeldBytes(), std::string("a text of its own").size() + 7) << c.name;
        c.lastPointerGoes(texts);
        EXPECT_TRUE(watched.expired()) << c.name;
        EXPECT_EQ(texts[0], "a text of its own") << c.name;
        if (c.cell1After) {
            EXPECT_EQ(texts[1], c.cell1After) << c.name;
        }
    }
}

// A text of 16 MB and more does not fit a cell's size field and keeps its size in the block.
TEST(CellTextsTest, TextsOfSixteenMegabytesAndMoreKeepTheirLength) {
    const size_t sizes[] = {(size_t{1} << 24) - 2, (size_t{1} << 24) - 1, (size_t{1} << 24) + 5};
    TCellTexts texts;
    texts.Resize(2 * std::size(sizes));
    std::vector<std::string> expected(texts.Size());
    for (size_t k = 0; k < std::size(sizes); ++k) {
        expected[2 * k] = std::string(sizes[k], static_cast<char>('a' + k));
        expected[2 * k + 1] = "after " + std::to_string(k);
        texts.Set(2 * k, expected[2 * k]);
        texts.Set(2 * k + 1, expected[2 * k + 1]);
    }
    ExpectSame(texts, expected, "as set");
    const std::vector<uint32_t> order = {2, 0, 1};
    texts.PermuteRows(0, 2, order);
    std::rotate(expected.begin(), expected.begin() + 4, expected.end());
    ExpectSame(texts, expected, "rows permuted");
    // Overwriting the long texts leaves most of the block dead, and the live texts move.
    texts.Set(0, "short");
    texts.Set(2, texts[4]);
    texts.Set(4, {});
    expected[0] = "short";
    expected[2] = expected[4];
    expected[4].clear();
    ExpectSame(texts, expected, "after overwriting");
    EXPECT_LT(texts.HeldBytes(), 2 * LiveBytes(expected) + 64 * 1024);
}
