#include "core/log/DisplayBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string LineSeparator = "\xE2\x80\xA8";
const TRichFormat Red{0xFF0000, 0, false, false, false};
const TRichFormat BigBold{-1, 40, true, false, false};

// One entry per byte of text: the byte and the format it is shown in.
struct TShownByte {
    char Byte;
    TRichFormat Format;
    bool operator==(const TShownByte&) const = default;
};

// What a reader of the memo gets back: lines, each a list of shown bytes with the line's
// alignment. Line separators, whether the file's own or those that join lines, end a line.
struct TShownLine {
    TRichAlignment Alignment;
    std::vector<TShownByte> Bytes;
    bool operator==(const TShownLine&) const = default;
};

void AddRuns(std::vector<TShownLine>& lines, TRichAlignment alignment, const std::vector<TRichRun>& runs) {
    for (const TRichRun& run : runs) {
        for (size_t i = 0; i < run.Text.size(); ++i) {
            if (run.Text.compare(i, LineSeparator.size(), LineSeparator) == 0) {
                lines.push_back({alignment, {}});
                i += LineSeparator.size() - 1;
            } else {
                lines.back().Bytes.push_back({run.Text[i], run.Format});
            }
        }
    }
}

std::vector<TShownLine> ShownLines(const TRichText& text) {
    std::vector<TShownLine> lines;
    for (const TRichParagraph& paragraph : text.Paragraphs) {
        lines.push_back({paragraph.Alignment, {}});
        AddRuns(lines, paragraph.Alignment, paragraph.Runs);
    }
    return lines;
}

std::vector<TShownLine> ShownLines(const std::vector<TDisplayBlock>& blocks) {
    std::vector<TShownLine> lines;
    for (const TDisplayBlock& block : blocks) {
        if (!block.ContinuesParagraph)
            lines.push_back({block.Alignment, {}});
        AddRuns(lines, block.Alignment, block.Runs);
    }
    return lines;
}

std::string TextOf(const TDisplayBlock& block) {
    std::string text;
    for (const TRichRun& run : block.Runs)
        text += run.Text;
    return text;
}

TRichParagraph Paragraph(const std::string& text, TRichAlignment alignment = raLeft,
                         const TRichFormat& format = {}) {
    TRichParagraph paragraph;
    paragraph.Alignment = alignment;
    if (!text.empty())
        paragraph.Runs.push_back({text, format});
    return paragraph;
}

// A log of `count` short lines in three alignments and two formats, with empty lines.
TRichText ShortLines(size_t count) {
    TRichText text;
    for (size_t i = 0; i < count; ++i) {
        const TRichAlignment alignment = i % 500 < 300 ? raLeft : i % 500 < 400 ? raCenter : raJustify;
        text.Paragraphs.push_back(Paragraph(i % 7 == 0 ? "" : "いたっ " + std::to_string(i), alignment,
                                            i % 3 == 0 ? Red : TRichFormat{}));
    }
    return text;
}

} // namespace

TEST(DisplayBlocks, AnOrdinaryLogKeepsAParagraphPerBlock) {
    const TRichText text = ShortLines(ParagraphsKeptApart);
    const std::vector<TDisplayBlock> blocks = DisplayBlocksOf(text);
    ASSERT_EQ(blocks.size(), text.Paragraphs.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].Alignment, text.Paragraphs[i].Alignment);
        EXPECT_FALSE(blocks[i].ContinuesParagraph);
        EXPECT_EQ(blocks[i].Runs.size(), text.Paragraphs[i].Runs.size());
    }
}

TEST(DisplayBlocks, ALongLogSharesBlocksAndShowsTheSameLines) {
    TRichText text = ShortLines(ParagraphsKeptApart * 4);
    // A log of whole lines ends with an empty one.
    text.Paragraphs.push_back(Paragraph("", text.Paragraphs.back().Alignment));
    const std::vector<TDisplayBlock> blocks = DisplayBlocksOf(text);
    EXPECT_EQ(ShownLines(blocks), ShownLines(text));
    EXPECT_LT(blocks.size(), text.Paragraphs.size() / 20);
    for (const TDisplayBlock& block : blocks) {
        EXPECT_FALSE(block.ContinuesParagraph);
        EXPECT_LE(TextOf(block).size(), DisplayBlockBytes);
    }
    // New lines are written after the last one, which has a block of its own.
    EXPECT_TRUE(blocks.back().Runs.empty());
}

TEST(DisplayBlocks, AJoiningSeparatorTakesTheFormatOfTheTextBeforeIt) {
    TRichText text;
    text.Paragraphs.push_back(Paragraph("big", raLeft, BigBold));
    text.Paragraphs.push_back(Paragraph(""));
    text.Paragraphs.push_back(Paragraph("red", raLeft, Red));
    text.Paragraphs.resize(ParagraphsKeptApart + 1, Paragraph("x"));
    const std::vector<TDisplayBlock> blocks = DisplayBlocksOf(text);
    ASSERT_GE(blocks.front().Runs.size(), 3u);
    const std::vector<TRichRun> expected = {
        {"big" + LineSeparator + LineSeparator, BigBold}, {"red" + LineSeparator, Red}};
    EXPECT_EQ(blocks.front().Runs[0].Text, expected[0].Text);
    EXPECT_EQ(blocks.front().Runs[0].Format, expected[0].Format);
    EXPECT_EQ(blocks.front().Runs[1].Text, expected[1].Text);
    EXPECT_EQ(blocks.front().Runs[1].Format, expected[1].Format);
}

// A paragraph longer than a block is cut between characters that are drawn apart, after a
// blank where one is near, and reads back whole in its formats.
TEST(DisplayBlocks, ALongParagraphIsCutBetweenCharactersAndReadsBackWhole) {
    struct {
        const char* name;
        std::string unit; // repeated to make the paragraph
        size_t cutEvery;  // bytes: a cut may fall only where a whole number of these ends
    } cases[] = {
        {"letters and blanks", "abcde ", 6},
        {"ideographic blanks", "健康\xE3\x80\x80", 9},
        {"Japanese without blanks", "健康状態チェック！", 3},
        {"characters outside the basic plane", "\xF0\x9F\x98\x80", 4},                     // 😀
        {"combining marks", "e\xCC\x81\xCC\x81", 5},                                       // é́
        {"voiced kana marks", "\xE3\x81\x8B\xE3\x82\x99", 6},                              // か゛
        {"joined emoji", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRichText text;
        TRichParagraph paragraph = Paragraph("", raCenter);
        // Formats change mid-way, some runs across a cut, with an empty run between.
        for (int run = 0; run < 7; ++run) {
            std::string runText;
            while (runText.size() < DisplayBlockBytes * 3 / 4)
                runText += c.unit;
            paragraph.Runs.push_back({runText, run % 2 == 0 ? Red : BigBold});
            if (run == 3)
                paragraph.Runs.push_back({"", TRichFormat{}});
        }
        text.Paragraphs = {paragraph, Paragraph("next")};
        const std::vector<TDisplayBlock> blocks = DisplayBlocksOf(text);

        EXPECT_EQ(ShownLines(blocks), ShownLines(text));
        ASSERT_GE(blocks.size(), 5u);
        std::string whole;
        for (size_t i = 0; i + 1 < blocks.size(); ++i) {
            const std::string piece = TextOf(blocks[i]);
            EXPECT_EQ(blocks[i].ContinuesParagraph, i > 0);
            EXPECT_EQ(blocks[i].Alignment, raCenter);
            EXPECT_LE(piece.size(), DisplayBlockBytes);
            whole += piece;
            EXPECT_EQ(whole.size() % c.cutEvery, 0u) << "piece " << i;
            if (i + 2 < blocks.size()) // not the paragraph's last piece
                EXPECT_GT(piece.size(), DisplayBlockBytes - c.unit.size());
        }
        EXPECT_FALSE(blocks.back().ContinuesParagraph);
        EXPECT_EQ(TextOf(blocks.back()), "next");
    }
}
