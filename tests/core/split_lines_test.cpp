#include "words/WordFile.h"

#include <gtest/gtest.h>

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

// The rules spelled out a byte at a time, to hold the fast splitter to.
std::vector<std::string> LinesByteByByte(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false; // a line has begun and not yet ended
    for (size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    return lines;
}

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
    std::mt19937 random(14);
    const char alphabet[] = {'a', 'b', '\r', '\n', '\0', '\x8D', '\x0E'};
    std::uniform_int_distribution<size_t> length(0, 300), letter(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> breaksOnly(0, 3);
    for (int round = 0; round < 3000; ++round) {
        std::string text(length(random), 'a');
        // Mostly letters, sometimes nothing but breaks, and NUL only now and then so that most
        // texts run on past their first block.
        const bool dense = breaksOnly(random) == 0;
        for (char& c : text) {
            c = alphabet[letter(random)];
            if (c == '\0' && letter(random) != 0)
                c = 'a';
            if (!dense && (c == '\r' || c == '\n') && letter(random) > 1)
                c = 'b';
        }
        ASSERT_EQ(Split(text), LinesByteByByte(text)) << round;
    }
}
