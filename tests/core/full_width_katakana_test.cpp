// The reading field's input mode: every kana typed into it becomes full-width katakana.

#include "FixtureText.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <gtest/gtest.h>

namespace {

TEST(SjisText, FullWidthKatakanaOfEveryForm) {
    const struct {
        const char* in;
        const char* out;
        const char* why;
    } cases[] = {
        {"ねこ", "ネコ", "hiragana"},
        {"ぁみむん", "ァミムン", "both sides of the gap at 83 7F"},
        {"がぱゎゐゑ", "ガパヮヰヱ", "voiced and rare hiragana keep their own katakana"},
        {"ﾈｺ", "ネコ", "half-width kana"},
        {"ｶﾞﾊﾟｳﾞ", "ガパヴ", "a kana and its voicing mark make one character"},
        {"ﾜｲｴｶｹ", "ワイエカケ", "never the small or old kana that share a half-width form"},
        {"ｱﾞﾞ", "ア゛゛", "a voicing mark that cannot join stands alone"},
        {"ﾗｰﾒﾝ", "ラーメン", "the long-vowel mark"},
        {"カタカナ", "カタカナ", "full-width katakana stay"},
        {"林檎abc｡", "林檎abc｡", "kanji, ASCII and half-width punctuation stay"},
        {"ゝ", "ゝ", "iteration marks are no kana of the table"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToFullWidthKatakana(Sjis(c.in)), Sjis(c.out)) << c.why;
}

TEST(SjisText, FullWidthKatakanaKeepsACutCharacter) {
    // A lone lead byte at the end is passed on untouched, not dropped.
    EXPECT_EQ(ToFullWidthKatakana("\xB1\x82"), Sjis("ア") + "\x82");
}

} // namespace
