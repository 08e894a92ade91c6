#include "core/words/TWordFileLines.h"
#include "core/words/WordFilePieces.h"
#include "core/words/WordFileWalk.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include <string>
#include <vector>

using namespace std::string_literals;

TEST(SplitLines, EveryKindOfBreakEndsOneLine) {
    struct {
        std::string text;
        std::vector<std::string> lines;
        const char* why;
    } cases[] = {
        {"", {}, "nothing"},
        {"\r\n", {""}, "one empty line"},
        {"a\r\nb\r\n", {"a", "b"}, "CR LF, the last break starts no line"},
        {"a\nb", {"a", "b"}, "LF, last line without a break"},
        {"a\rb\r", {"a", "b"}, "lone CR"},
        {"a\r\rb", {"a", "", "b"}, "two CRs are two breaks"},
        {"a\n\rb", {"a", "", "b"}, "LF then CR is not a pair"},
        {"a\r\r\nb\nc\rd", {"a", "", "b", "c", "d"}, "all kinds mixed"},
        {"a\r\nb\0c\r\nd"s, {"a", "b"}, "the text ends at NUL"},
        {"a\nb\nc\nd\ne\rf", {"a", "b", "c", "d", "e", "f"}, "a CR only after many LFs"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> lines;
        SplitLines(c.text, lines);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.why;
    }
}

TEST(SplitLines, AppendsToWhatTheListHolds) {
    std::vector<std::string_view> lines = {"x"};
    SplitLines("a\r\nb", lines);
    EXPECT_EQ(lines, (std::vector<std::string_view>{"x", "a", "b"}));
}

namespace {

// The rules spelled out a byte at a time, to hold the fast splitter to: where each line's bytes
// start and end.
std::vector<std::pair<size_t, size_t>> SpansByteByByte(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> spans;
    size_t start = 0;
    bool open = false; // a line has begun and not yet ended
    size_t i = 0;
    for (; i < text.size() && text[i] != '\0'; ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            spans.emplace_back(start, i);
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        } else {
            open = true;
        }
    }
    if (open)
        spans.emplace_back(start, i);
    return spans;
}

std::vector<std::string> LinesByteByByte(const std::string& text) {
    std::vector<std::string> lines;
    for (const auto& [start, end] : SpansByteByByte(text))
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Random texts of letters and breaks: mostly letters, sometimes nothing but breaks, and NUL only
// now and then so that most texts run on past their first block.
class TRandomTexts {
public:
    explicit TRandomTexts(unsigned seed, size_t longest = 300) : FRandom(seed), FLength(0, longest) {}

    std::string Next() {
        std::string text(FLength(FRandom), 'a');
        const bool dense = FBreaksOnly(FRandom) == 0;
        for (char& c : text) {
            c = Alphabet[FLetter(FRandom)];
            if (c == '\0' && FLetter(FRandom) != 0)
                c = 'a';
            if (!dense && (c == '\r' || c == '\n') && FLetter(FRandom) > 1)
                c = 'b';
        }
        return text;
    }

private:
    static constexpr char Alphabet[] = {'a', 'b', '\r', '\n', '\0', '\x8D', '\x0E'};
    std::mt19937 FRandom;
    std::uniform_int_distribution<size_t> FLength;
    std::uniform_int_distribution<size_t> FLetter{0, sizeof Alphabet - 1};
    std::uniform_int_distribution<int> FBreaksOnly{0, 3};
};

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string_view> lines;
    SplitLines(text, lines);
    return {lines.begin(), lines.end()};
}

} // namespace

// The splitter looks at 64 bytes at a time: a break pair, a NUL or a line may fall across the
// edge between two blocks, or a block may hold no break at all.
TEST(SplitLines, BreaksOnEitherSideOfABlockEdge) {
    for (size_t edge : {63u, 64u, 127u, 128u}) {
        for (const std::string& tail : {"\r\nb"s, "\rb"s, "\nb"s, "\0b"s, "\r\0b"s, "\r\r\nb"s}) {
            const std::string text = std::string(edge, 'a') + tail;
            EXPECT_EQ(Split(text), LinesByteByByte(text)) << edge << ' ' << tail.size();
        }
    }
    const std::string longLine(1000, 'x');
    EXPECT_EQ(Split("a\r\n" + longLine + "\r\nb"), (std::vector<std::string>{"a", longLine, "b"}));
}

TEST(SplitLines, AgreesWithTheRulesOnRandomTexts) {
    TRandomTexts texts(14);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = texts.Next();
        ASSERT_EQ(Split(text), LinesByteByByte(text)) << round;
    }
}

// The line index answers from any place, counting sixteen bytes at a time with a look at the
// byte after each: every answer is held to the rules on random texts.
TEST(TWordFileLines, AgreesWithTheRulesOnRandomTexts) {
    TRandomTexts texts(1214);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = texts.Next();
        const std::vector<std::pair<size_t, size_t>> spans = SpansByteByByte(text);
        TWordFileLines lines(text);
        ASSERT_EQ(lines.Count(), spans.size()) << round;
        for (size_t i = 0; i < spans.size(); ++i) {
            const auto [start, end] = spans[i];
            const TWordFileLines::TLine line{start, end};
            for (size_t pos = start; pos < end; ++pos) {
                const TWordFileLines::TLine found = lines.LineAt(pos);
                ASSERT_EQ(std::make_pair(found.Start, found.End), spans[i]) << round << ' ' << pos;
                ASSERT_EQ(lines.IndexOf(found), i) << round << ' ' << pos;
            }
            if (i > 0) {
                const TWordFileLines::TLine before = lines.LineBefore(line);
                ASSERT_EQ(std::make_pair(before.Start, before.End), spans[i - 1]) << round;
            }
            if (i + 1 < spans.size()) {
                const TWordFileLines::TLine after = lines.LineAfter(line);
                ASSERT_EQ(std::make_pair(after.Start, after.End), spans[i + 1]) << round;
            }
        }
        // Asked again from the start, it counts again.
        if (!spans.empty()) {
            EXPECT_EQ(lines.IndexOf({spans[0].first, spans[0].second}), 0u) << round;
        }
    }
    // Long enough for the sixteen byte counters to be summed up many times over.
    std::string longText;
    for (int i = 0; i < 5000; ++i)
        longText += i % 3 == 0 ? "ab\r\n" : i % 3 == 1 ? "c\r" : "d\n";
    longText += "last";
    TWordFileLines lines(longText);
    EXPECT_EQ(lines.Count(), 5001u);
    EXPECT_EQ(lines.IndexOf(lines.LineAt(longText.size() - 1)), 5000u);
}

namespace {

using TWords = std::vector<std::array<std::string_view, 3>>;

TWords WordsOf(std::string_view text) {
    TWords words;
    ForEachWord(text, [&](std::string_view name, std::string_view reading, std::string_view label) {
        words.push_back({name, reading, label});
    });
    return words;
}

} // namespace

// One or two lines left over at the end make one more word, its missing fields empty; the text
// still ends at its first NUL.
TEST(ForEachWord, LinesLeftOverMakeOneMoreWord) {
    const struct {
        std::string text;
        TWords words;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\nc", {{"a", "b", "c"}}},
        {"a\r\nb\r\nc\r\n", {{"a", "b", "c"}}},
        {"a", {{"a", "", ""}}},
        {"a\r\n", {{"a", "", ""}}},
        {"a\rb", {{"a", "b", ""}}},
        {"a\nb\n", {{"a", "b", ""}}},
        {"\n", {{"", "", ""}}},
        {"a\nb\nc\nd\ne", {{"a", "b", "c"}, {"d", "e", ""}}},
        {"a\nb\nc\nd\0e\nf"s, {{"a", "b", "c"}, {"d", "", ""}}},
        {"a\nb\nc\n\0d"s, {{"a", "b", "c"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsOf(c.text), c.words) << testing::PrintToString(c.text);
    }
}

TEST(WordFilePieces, HoldEveryWordOnceInOrderAndNumberThem) {
    TRandomTexts texts(2024, 600);
    for (int round = 0; round < 1500; ++round) {
        const std::string text = texts.Next();
        const TWords expected = WordsOf(text);
        for (size_t count = 1; count <= 5; ++count) {
            const std::vector<TWordFilePiece> pieces = WordFilePieces(text, count);
            ASSERT_GE(pieces.size(), 1u);
            ASSERT_LE(pieces.size(), count);
            TWords found;
            for (const TWordFilePiece& piece : pieces) {
                ASSERT_EQ(piece.FirstWord, static_cast<int>(found.size())) << round << ' ' << count;
                const TWords pieceWords = WordsOf(piece.Text);
                found.insert(found.end(), pieceWords.begin(), pieceWords.end());
            }
            ASSERT_EQ(found, expected) << round << ' ' << count;
        }
    }
}

TEST(WordFilePieces, ShareTheWordsAlike) {
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "name\r\nreading\nlabel\r";
    const std::vector<TWordFilePiece> pieces = WordFilePieces(text, 4);
    ASSERT_EQ(pieces.size(), 4u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].FirstWord, static_cast<int>(30 * i));
        EXPECT_EQ(WordsOf(pieces[i].Text).size(), 30u);
    }
    // Past the first NUL there is nothing to share.
    EXPECT_EQ(WordFilePieces(std::string("a\nb\nc\n\0d\ne\nf\n", 13), 3).back().Text.find('d'),
              std::string_view::npos);
}
