// The pieces a text reaches MeCab in: short whatever the line, cut between characters and where
// a word is least likely to go on.

#include "core/readings/TextPieces.h"
#include "core/text/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> PiecesOf(std::string_view line) {
    std::vector<std::string> pieces;
    for (size_t pos = 0; pos < line.size();) {
        const size_t end = TextPieceEnd(line.substr(pos));
        if (end == 0)
            break; // an empty piece would never end: the check below fails on it
        pieces.emplace_back(line.substr(pos, end));
        pos += end;
    }
    return pieces;
}

std::string Repeat(std::string_view part, size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += part;
    return text;
}

TEST(TextPieces, EveryLineIsCutIntoShortWholePiecesThatGiveItBack) {
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {Repeat("a", 2 * 1024 * 1024), "letters of one kind only"},
        {Repeat("ア", 64 * 1024), "katakana only"},
        {Repeat("夕焼けの空を見上げて", 64 * 1024), "Japanese without a sentence end"},
        {Repeat("猫が好き。", 64 * 1024), "sentences"},
        {Repeat("𩸽", 64 * 1024), "four-byte characters"},
        {"a" + Repeat("ア", 64 * 1024), "three-byte characters one byte off the limit"},
        {Repeat("the cat sat ", 64 * 1024), "words between spaces"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> pieces = PiecesOf(c.line);
        std::string joined;
        for (const std::string& piece : pieces) {
            ASSERT_FALSE(piece.empty()) << c.why;
            ASSERT_LE(piece.size(), LongestTextPiece) << c.why;
            // A piece that is valid UTF-8 on its own has no character cut at either end.
            ASSERT_TRUE(IsUtf8(piece)) << c.why;
            joined += piece;
        }
        EXPECT_EQ(joined, c.line) << c.why;
    }
}

TEST(TextPieces, ACutFallsWhereAWordIsLeastLikelyToGoOn) {
    // 2,100 bytes: far enough into a piece for a cut after them.
    const std::string start = Repeat("あ", 2100);
    const std::string rest = Repeat("い", 4000);
    const struct {
        std::string line;
        std::string firstPiece;
        const char* why;
    } cases[] = {
        {"短い行。まだ続く", "短い行。まだ続く", "a short line is one piece"},
        {start + "。" + rest, start + "。", "after a sentence end"},
        {start + "。" + Repeat("い", 300) + "、" + rest, start + "。",
         "after a sentence end rather than a later comma"},
        {start + "、" + rest, start + "、", "after a comma"},
        {start + " " + rest, start + " ", "after a space"},
        {"。" + start + "、" + rest, "。" + start + "、", "a sentence end too early is passed over"},
        {start + "空" + rest, start + "空", "where the kind of letter changes"},
        {Repeat("あ", 6000), Repeat("あ", LongestTextPiece / 3 * 3), "at the longest piece"},
        {Repeat("a", 100) + "。", Repeat("a", LongestTextRun), "a run of one kind too long for a word"},
        {Repeat(" ", 100) + "猫", Repeat(" ", LongestTextRun), "a run of spaces"},
        {Repeat("あ", 300) + "。", Repeat("あ", 300) + "。", "hiragana runs are left whole"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PiecesOf(c.line).front(), c.firstPiece) << c.why;
}

} // namespace
