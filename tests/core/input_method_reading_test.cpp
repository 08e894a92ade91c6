// The reading an input-method commit gets: which texts count as typed kana, and which reading
// wins between the commit and the kana typed before converting.

#include "FixtureText.h"
#include "core/readings/InputMethodReading.h"

#include <gtest/gtest.h>

namespace {

TEST(InputMethodReadingTest, KanaOfEveryFormCountAsTyped) {
    const struct {
        const char* text;
        bool kana;
    } cases[] = {
        {"", false},
        {"ねこ", true},
        {"ネコー", true},
        {"ゔゕゖ", true},         // hiragana that Shift-JIS lacks
        {"ヷヺ", true},           // the last katakana of the block
        {"゛゜", true},           // the voicing marks
        {"ｦｧｰﾟ", true},           // half-width katakana, first to last
        {"｡", false},             // the half-width full stop before them
        {"ゝ", false},            // the iteration mark after the voicing marks
        {"・", false},            // the middle dot between katakana and the long-vowel mark
        {"猫", false},
        {"ねこa", false},
        {"aね", false},
        {"ね。", false},
        {"😺", false},            // four bytes, not a misread three
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllKana(c.text), c.kana) << c.text;
}

TEST(InputMethodReadingTest, ReadingOfACommit) {
    const struct {
        const char* commit;
        const char* kanaPreedit;
        const char* reading;
        const char* why;
    } cases[] = {
        {"ねこ", "", "ﾈｺ", "a kana commit is its own reading"},
        {"ネコ", "いぬ", "ﾈｺ", "a kana commit beats the preedit before it"},
        {"ゔぁ", "", "ｳﾞｧ", "ゔ reads as the sound searches read it"},
        {"猫", "ねこ", "ﾈｺ", "converted: the kana as typed"},
        {"猫", "", "", "nothing typed: the reading is not known"},
        {"abc", "", "", "no kana and nothing typed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputMethodReading(c.commit, c.kanaPreedit), Sjis(c.reading))
            << c.commit << " " << c.kanaPreedit << ": " << c.why;
}

}  // namespace
