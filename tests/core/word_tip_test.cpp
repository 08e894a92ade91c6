// What the result list's tool tip says about a line: the word it names, with the vowels the
// sound searches compared, or nothing for lines that name no word.

#include <gtest/gtest.h>

#include "FixtureText.h"
#include "core/search/TFindLines.h"
#include "core/search/WordTip.h"

TEST(WordTip, NamesTheWordOfAResultLineWithItsVowels) {
    TTangoList list;
    list.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
    list.Add(Sjis("走る"), Sjis("ハシル"), Sjis("動詞"));
    const std::optional<TWordTip> tip = WordTip(list, FindLineIndex("00001:" + Sjis("走る")));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Name, Sjis("走る"));
    EXPECT_EQ(tip->Kana, Sjis("ハシル")); // as stored
    EXPECT_EQ(tip->Vowels, "aiu");       // read as the searches read it
    EXPECT_EQ(tip->Hinsi, Sjis("動詞"));
}

TEST(WordTip, LinesThatNameNoWordSayNothing) {
    TTangoList list;
    list.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
    const std::string lines[] = {
        Sjis("---- ... 後方完全一致 ... ----"), // header
        Sjis("-  なし"),                        // none line
        "00001:" + Sjis("猫"),                  // beyond the list: a word since deleted
        "",
    };
    for (const std::string& line : lines)
        EXPECT_FALSE(WordTip(list, FindLineIndex(line))) << line;
}
