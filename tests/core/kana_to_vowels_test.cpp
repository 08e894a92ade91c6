#include "search/KanaToVowels.h"
#include "words/Cp932Codec.h"

#include <gtest/gtest.h>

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

} // namespace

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
