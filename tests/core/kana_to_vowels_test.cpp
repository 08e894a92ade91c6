#include "core/search/KanaToVowels.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct TTranscriptionCase {
    const char* reading; // CP932 bytes
    const char* vowels;
    const char* why;
};

// Half-width readings follow the byte table exactly.
const TTranscriptionCase kHalfWidthCases[] = {
    {"", "", "empty"},
    {"\xB6\xC0\xB6\xC5", "aaaa", "ｶﾀｶﾅ"},
    {"\xC8\xBA", "eo", "ﾈｺ"},
    {"\xD7\xB0\xD2\xDD", "aaen", "ﾗｰﾒﾝ: long mark repeats"},
    {"\xB6\xAF\xCA\xDF", "ata", "ｶｯﾊﾟ: small tsu, semi-voiced mark skipped"},
    {"\xCA\xDF\xDD\xC0\xDE", "ana", "ﾊﾟﾝﾀﾞ"},
    {"\xB7\xAC\xCD\xDE\xC2", "aeu", "ｷｬﾍﾞﾂ: small ya replaces"},
    {"\xBC\xDE\xAC\xDD\xCC\xDF", "anu", "ｼﾞｬﾝﾌﾟ"},
    {"\xB3\xDE\xA7\xB2\xB5\xD8\xDD", "aioin", "ｳﾞｧｲｵﾘﾝ"},
    {"\xC3\xA8\xB0", "ii", "ﾃｨｰ"},
    {"\xB0\xB1", "a", "ｰｱ: long mark with nothing before it"},
    {"\xBA\x3F\xB0", "o??", "ｺ?ｰ: long mark repeats the question mark"},
    {"\xBA\x3F\xC8\xBA", "o?eo", "ｺ?ﾈｺ"},
    {"\xA7", "a", "ｧ at the start gives its own letter"},
    {"\xAF", "t", "ｯ"},
    {"\xAF\xAC", "a", "ｯｬ: the small ya replaces the t"},
    {"\xB7\xAC\xA7", "a", "ｷｬｧ: each small kana replaces again"},
    {"\xB1\x20\xB2", "ai", "blank skipped"},
    {"ABC", "", "ASCII letters dropped"},
    {"\x40", "n", "the ASCII at sign stands in the n row"},
    {"\xA6", "o", "ｦ"},
    {"\xB7\xAC\xB0", "aa", "ｷｬｰ: the long mark repeats the replaced letter"},
    {"\xAF\xB0\xB0", "ttt", "ｯｰｰ"},
    {"\xDE\xB0\xB0\xB1", "a", "ﾞｰｰｱ: marks and long marks with nothing before them"},
    {"\xB1\x81", "an", "ｱ and a lead byte cut off at the end: read alone, in the n row"},
    {"\xB1\x83", "a", "ｱ and a cut lead byte that stands in no row"},
};

// Full-width kana and hiragana are read as their half-width spelling.
const TTranscriptionCase kFullWidthCases[] = {
    {"\x83\x4A\x83\x5E\x83\x4A\x83\x69", "aaaa", "カタカナ"},
    {"\x83\x81\x81\x5B\x83\x8B", "eeu", "メール: the full-width long mark repeats"},
    {"\x81\x40", "", "full-width blank is a blank"},
    {"\x82\xCB\x82\xB1", "eo", "ねこ"},
    {"\x83\x6C\x83\x52", "eo", "ネコ"},
    {"\x83\x4B\x83\x62\x83\x52\x83\x45", "atou", "ガッコウ"},
    {"\x83\x94\x83\x40", "a", "ヴァ"},
    {"\x97\xD1\x8C\xE7", "", "林檎: kanji give nothing"},
    {"\xC8\x82\xB1", "eo", "ﾈこ: forms mixed"},
};

// Text around a character: letters for a long mark, a small kana or a voicing mark after it to
// act on, and marks before it that act on a letter or on nothing. All are complete characters.
const std::string_view kBefore[] = {
    "",
    "\xB6",     // ｶ
    "\xAF",     // ｯ
    "\xB0",     // ｰ with nothing before it
    "\xB7\xAC", // ｷｬ
    "\x83\x4A", // カ
};
const std::string_view kAfter[] = {
    "",
    "\xB0",     // ｰ
    "\xAC",     // ｬ
    "\xDE",     // ﾞ
    "\xB2",     // ｲ
    "\x81\x5B", // ー
    "\x83\x83", // ャ
    "\x81",     // a lead byte cut off at the end
};

// The bytes of a text in hex, for the failures below.
std::string Describe(std::string_view text) {
    std::string hex;
    for (unsigned char byte : text) {
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
        hex += ' ';
    }
    return hex;
}

} // namespace

// A two-byte character is read as its half-width spelling, and a pair that spells nothing gives
// nothing: checked for every byte after every lead byte, including pairs that are no character,
// alone and between the characters that act on the letters around them.
TEST(KanaToVowels, APairReadsAsItsHalfWidthSpelling) {
    int failures = 0;
    for (int lead = 0; lead < 256; ++lead) {
        if (!IsSjisLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::string half(
                HalfWidthKanaOf(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)));
            for (std::string_view before : kBefore) {
                for (std::string_view after : kAfter) {
                    const std::string text = std::string(before) + pair + std::string(after);
                    const std::string spelled = std::string(before) + half + std::string(after);
                    if (KanaToVowels(text) != KanaToVowels(spelled) && failures++ < 10)
                        ADD_FAILURE() << Describe(text) << "gives \"" << KanaToVowels(text)
                                      << "\", its spelling " << Describe(spelled) << "gives \""
                                      << KanaToVowels(spelled) << "\"";
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Only a lead byte reads the byte after it: any other byte is a character of its own, so a letter
// after it is always added. A lead byte cut off at the end reads alone, as the table has it:
// 0x81 stands in the n row (the full-width blanks), no other lead byte stands anywhere.
TEST(KanaToVowels, OnlyALeadByteReadsTheByteAfterIt) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        for (std::string_view before : kBefore) {
            const std::string text = std::string(before) + static_cast<char>(byte);
            if (IsSjisLeadByte(byte))
                EXPECT_EQ(KanaToVowels(text), KanaToVowels(before) + (byte == 0x81 ? "n" : ""))
                    << Describe(text);
            else
                EXPECT_EQ(KanaToVowels(text + "\xB1"), KanaToVowels(text) + "a") << Describe(text);
        }
    }
}

TEST(KanaToVowels, HalfWidthReadingsFollowTheTable) {
    for (const auto& c : kHalfWidthCases)
        EXPECT_EQ(KanaToVowels(c.reading), c.vowels) << c.why;
}

TEST(KanaToVowels, KanaInAnyFormCount) {
    for (const auto& c : kFullWidthCases)
        EXPECT_EQ(KanaToVowels(c.reading), c.vowels) << c.why;
}

TEST(KanaToVowels, TheTableHasItsDefinedShape) {
    EXPECT_EQ(KanaVowelTable.size(), 84u);
    EXPECT_EQ(SmallKana.size(), 8u);
    EXPECT_EQ(VowelLetters[5], "t");
}
