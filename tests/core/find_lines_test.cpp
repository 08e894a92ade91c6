// The result list's lines as the searches store them: written out only when read, they must read
// byte for byte as whole strings would, however much of a line is asked for, and name the same
// word their text names.

#include "FixtureText.h"
#include "core/search/ListSearches.h"
#include "core/search/TFindLines.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every kind of line: word lines of short and long indexes, with a suffix, with colons and
// digits in the text, with a cut two-byte character, and lines as given.
TFindLines EveryKindOfLine() {
    TFindLines lines;
    lines.Add(Sjis("---- ... 完全一致 ... ---"));
    lines.AddWord(0, Sjis("猫"));
    lines.AddWord(42, Sjis("寝言"), " ( 1)");
    lines.AddWord(123456, "12:30");
    lines.AddWord(2147483647, "");
    lines.AddWord(7, std::string(Sjis("猫")).substr(0, 1)); // a lead byte alone
    lines.Add(Sjis("-    なし "));
    lines.Add("00003:" + Sjis("箱")); // a word line written elsewhere, kept as given
    lines.Add("");
    return lines;
}

const std::vector<std::string> EveryKindOfLineAsStrings() {
    return {Sjis("---- ... 完全一致 ... ---"), "00000:" + Sjis("猫"), "00042:" + Sjis("寝言") + " ( 1)",
            "123456:12:30", "2147483647:", "00007:" + std::string(Sjis("猫")).substr(0, 1),
            Sjis("-    なし "), "00003:" + Sjis("箱"), ""};
}

} // namespace

TEST(TFindLines, ReadsAsTheWholeLinesWouldAndNamesTheSameWords) {
    const TFindLines lines = EveryKindOfLine();
    const std::vector<std::string> expected = EveryKindOfLineAsStrings();
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(lines[row], expected[row]) << row;
        EXPECT_EQ(lines.Index(row), FindLineIndex(expected[row])) << row;
        std::string appended = "x";
        lines.AppendLine(row, appended);
        EXPECT_EQ(appended, "x" + expected[row]) << row;
    }
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected);
    EXPECT_EQ(lines, TFindLines(expected));
    EXPECT_NE(lines, TFindLines(std::vector<std::string>(expected.begin(), expected.end() - 1)));
}

TEST(TFindLines, ACopyOfLinesReadsAsTheLinesCopied) {
    TFindLines lines = EveryKindOfLine();
    const std::vector<std::string> original = EveryKindOfLineAsStrings();
    // Copied more than once, so that the blocks grow while they are copied from.
    for (const auto& [first, end] : {std::pair<size_t, size_t>{0, original.size()}, {1, 4},
                                     {0, 0}, {3, 3}, {original.size() - 1, original.size()}}) {
        std::vector<std::string> expected(lines.begin(), lines.end());
        const std::vector<std::string> copied(expected.begin() + first, expected.begin() + end);
        expected.insert(expected.end(), copied.begin(), copied.end());
        lines.AddCopyOf(first, end);
        ASSERT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected) << first;
        for (size_t row = 0; row < expected.size(); ++row)
            ASSERT_EQ(lines.Index(row), FindLineIndex(expected[row])) << row;
    }
}

// The list draws and hovers only the first characters of a line: they must be the characters a
// whole line would show, wherever the cut falls (in the index, at the colon, inside the text).
TEST(TFindLines, TheFirstCharactersOfALineAreThoseOfTheWholeLine) {
    const TFindLines lines = EveryKindOfLine();
    const std::vector<std::string> expected = EveryKindOfLineAsStrings();
    for (size_t row = 0; row < expected.size(); ++row)
        for (size_t chars = 0; chars <= expected[row].size() + 1; ++chars)
            EXPECT_EQ(lines.Line(row, chars), SjisPrefix(expected[row], chars))
                << "row " << row << ", " << chars << " characters";
}

// A line shows the word as it was when the search ran: the list changing afterwards (a word
// renamed, deleted, the list emptied) changes no line.
TEST(TFindLines, LinesKeepTheirTextWhenTheWordListChanges) {
    TTangoList list;
    list.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
    list.Add(Sjis("寝言"), Sjis("ﾈｺﾞﾄ"), Sjis("名詞"));
    const TFindResult result = SearchVowels(list, Sjis("ﾈｺ"));
    ASSERT_TRUE(result);
    const std::vector<std::string> before(result->begin(), result->end());
    list.Put(0, Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
    list.Delete(1);
    list.Add(std::string(100000, 'x'), "", "");
    list.Clear();
    EXPECT_EQ(std::vector<std::string>(result->begin(), result->end()), before);
    EXPECT_EQ(before[1], "00000:" + Sjis("猫"));
}

// A file search's groups point into the files' bytes instead of copying the names; with lines
// as given before, between and after them, a group with no words, and one group shared twice,
// every row must read as the lines copied would, one at a time or a range of rows at once, in
// CP932 and in UTF-8.
TEST(TFindLines, GroupsPointingIntoBytesReadAsCopiedLines) {
    const std::string bytes = Sjis("猫\r\n寝言\r\n12:30\r\n") + std::string(Sjis("箱")).substr(0, 1);
    const auto name = [&](size_t at, size_t size) { return std::string_view(bytes).substr(at, size); };
    TFoundWords found;
    found.push_back({0, name(0, 2)});
    found.push_back({42, name(4, 4)});
    found.push_back({123456, name(10, 5)});
    found.push_back({7, name(17, 1)}); // a lead byte alone
    const auto shared = std::make_shared<const TFoundWords>(TFoundWords(found.begin(), found.begin() + 2));
    TFindLines lines;
    lines.AddWord(5, Sjis("手"));
    lines.AddGroupPointingInto(Sjis("---- 一 ----"), found, Sjis("-  なし"));
    lines.AddGroupPointingInto(Sjis("---- 二 ----"), TFoundWords(), Sjis("-  なし"));
    lines.AddGroupPointingInto(Sjis("---- 三 ----"), shared, "-");
    lines.AddGroupPointingInto(Sjis("---- 四 ----"), shared, "-");
    lines.Add("");
    const std::vector<std::string> expected = {
        "00005:" + Sjis("手"), Sjis("---- 一 ----"), "00000:" + Sjis("猫"),
        "00042:" + Sjis("寝言"), "123456:12:30", "00007:" + std::string(Sjis("箱")).substr(0, 1),
        Sjis("---- 二 ----"), Sjis("-  なし"), Sjis("---- 三 ----"), "00000:" + Sjis("猫"),
        "00042:" + Sjis("寝言"), Sjis("---- 四 ----"), "00000:" + Sjis("猫"),
        "00042:" + Sjis("寝言"), ""};
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines, TFindLines(expected));
    for (size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(lines.Index(row), FindLineIndex(expected[row])) << row;
        std::string utf8 = "x";
        lines.AppendLineAsUtf8(row, utf8);
        EXPECT_EQ(utf8, "x" + Cp932ToUtf8(expected[row])) << row;
    }
    for (size_t first = 0; first <= expected.size(); ++first) {
        for (size_t end = first; end <= expected.size(); ++end) {
            // Line by line: a character cut at a line's end never swallows its break.
            std::string wantCp932 = "x", wantUtf8 = "x";
            for (size_t row = first; row < end; ++row) {
                wantCp932 += expected[row] + "\n";
                wantUtf8 += Cp932ToUtf8(expected[row]) + "\n";
            }
            std::string cp932 = "x", utf8 = "x";
            lines.AppendRows(first, end, true, cp932);
            lines.AppendRows(first, end, false, utf8);
            ASSERT_EQ(cp932, wantCp932) << first << ' ' << end;
            ASSERT_EQ(utf8, wantUtf8) << first << ' ' << end;
        }
    }
}

// Cleared lines keep their memory for the next search: whatever they held (copied lines, groups
// pointing into bytes, bytes kept), they hold nothing, and lines written into them read as lines
// written into fresh ones, a search's own lines included.
TEST(TFindLines, ClearedLinesWrittenAgainReadAsFreshLines) {
    const std::string bytes = Sjis("猫\r\n");
    TFoundWords found;
    found.push_back({3, std::string_view(bytes).substr(0, 2)});
    TFindLines lines = EveryKindOfLine();
    lines.AddCopyOf(0, 3);
    lines.Keep(std::make_shared<const std::string>(bytes));
    lines.AddGroupPointingInto(Sjis("---- 一 ----"), found, "-");
    lines.Clear();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(lines, TFindLines());

    const std::vector<std::string> again = EveryKindOfLineAsStrings();
    for (const std::string& line : again)
        lines.Add(line);
    lines.AddCopyOf(1, 3); // refused while a pointing group is left
    std::vector<std::string> expected = again;
    expected.insert(expected.end(), again.begin() + 1, again.begin() + 3);
    EXPECT_EQ(lines, TFindLines(expected));

    TTangoList list;
    list.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
    list.Add(Sjis("箱"), Sjis("ﾊｺ"), Sjis("名詞"));
    lines.Clear();
    TSearchedList searched(list);
    EXPECT_EQ(SearchVowels(searched.After(lines), ""), SearchVowels(list, ""));
}
