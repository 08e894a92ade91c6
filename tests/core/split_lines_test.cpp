#include "words/WordFile.h"

#include <gtest/gtest.h>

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
