// Readings guessed for written forms, with the IPA dictionary that tools/install-deps installs.

#include "FixtureText.h"
#include "core/readings/GuessReading.h"
#include "core/readings/TMecabModel.h"
#include "core/search/SearchModes.h"
#include "core/search/SoundSearchText.h"

#include <gtest/gtest.h>

namespace {

// "no guess" in the tables below.
constexpr const char* NoGuess = nullptr;

// The tables are written in UTF-8 while the functions under test take and return Shift-JIS, so
// expected readings are converted here. A null entry becomes nullopt and is tested first, since it
// must not reach the conversion; an empty string would instead mean a guess that is empty.
std::optional<std::string> Expected(const char* utf8) {
    return utf8 ? std::optional<std::string>(Sjis(utf8)) : std::nullopt;
}

// Tests that need the dictionary loaded use this fixture. The plain TEST cases at the end work on
// characters and strings alone and run without it.
class GuessReadingTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a dictionary that did not load
    // shows up once per test with its load error and not as a mismatch in every row.
    void SetUp() override {
        ASSERT_NE(TMecabModel::Shared(), nullptr) << TMecabModel::LoadError();
    }
};

TEST_F(GuessReadingTest, ReadsRealNames) {
    const struct {
        const char* name;
        const char* reading;
        const char* why;
    } cases[] = {
        {"猫", "ﾈｺ", "one kanji"},
        {"林檎", "ﾘﾝｺﾞ", "voiced kana in the reading"},
        {"東京駅", "ﾄｳｷｮｳｴｷ", "two words; the reading column, not the pronunciation (ﾄｰｷｮｰ)"},
        {"夕焼け", "ﾕｳﾔｹ", "kanji and kana in one word are read together"},
        {"食べる", "ﾀﾍﾞﾙ", "a verb"},
        {"美しい", "ｳﾂｸｼｲ", "an adjective"},
        {"ラーメン", "ﾗｰﾒﾝ", "katakana kept, long-vowel mark included"},
        {"ねこ", "ﾈｺ", "hiragana kept"},
        {"ﾈｺ", "ﾈｺ", "half-width kana kept"},
        {"三日月", "ﾐｶﾂﾞｷ", "kanji numerals are kanji"},
        {"日本語", "ﾆﾎﾝｺﾞ", "a compound the dictionary holds whole"},
        {"人々", "ﾋﾄﾋﾞﾄ", "the iteration mark"},
        {"猫2", "ﾈｺ", "digits add nothing"},
        {"猫 と ABC の犬！", "ﾈｺﾄﾉｲﾇ", "blanks, letters and symbols add nothing"},
        {"ABC", NoGuess, "nothing to read"},
        {"", NoGuess, "an empty text"},
        {"彁", NoGuess, "a kanji the dictionary does not know"},
        {"猫と彁", NoGuess, "one unread kanji spoils the whole guess"},
    };
    // The comparison is between optionals, so a text with nothing to read, such as ABC, has to
    // give no guess at all; an empty reading would fail the row.
    for (const auto& c : cases)
        EXPECT_EQ(GuessReading(Sjis(c.name)), Expected(c.reading)) << c.name << ": " << c.why;
}

// Unlike GuessReading, which turns ねこ into ﾈｺ and drops symbols, ReadKanjiIn replaces the kanji
// alone and gives nothing when there are none to replace.
TEST_F(GuessReadingTest, SearchTextsKeepAllButTheirKanji) {
    const struct {
        const char* text;
        const char* read;
        const char* why;
    } cases[] = {
        {"猫", "ﾈｺ", "a word"},
        {"?猫", "?ﾈｺ", "the wildcard stays"},
        {"ｶ?夕焼け", "ｶ?ﾕｳﾔｹ", "kana around the kanji stay as typed"},
        {"ねこ 猫", "ねこ ﾈｺ", "hiragana and the blank stay; transcription reads them later"},
        {"ねこ", NoGuess, "no kanji: the text is searched as typed"},
        {"彁", NoGuess, "unread: the text is searched as typed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadKanjiIn(Sjis(c.text)), Expected(c.read)) << c.text << ": " << c.why;
}

// WordReading is stricter than GuessReading: a text that splits into several words gets no
// reading, even if each of them could be read.
TEST_F(GuessReadingTest, AWordAloneIsReadOnlyWhenItStaysOneWord) {
    const struct {
        const char* name;
        const char* reading;
        const char* why;
    } cases[] = {
        {"僕", "ﾎﾞｸ", "the pronoun, not the noun ｼﾓﾍﾞ listed first"},
        {"来る", "ｸﾙ", "the verb, not the adnominal ｷﾀﾙ"},
        {"一寸", "ｲｯｽﾝ", "the noun, though the adverb ﾁｮｯﾄ costs less alone"},
        {"ねこ", "ﾈｺ", "kana the dictionary knows"},
        {"猫が好き", NoGuess, "several words"},
        {"彁", NoGuess, "a word the dictionary does not know"},
        {"", NoGuess, "an empty text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordReading(Sjis(c.name)), Expected(c.reading)) << c.name << ": " << c.why;
}

// The dictionary's guess wins only where it continues what was typed: ﾄｳｷｮｳ begins ﾄｳｷｮｳｴｷ, so the
// longer reading is taken, while ﾋｶﾞｼ does not and stays. An empty text begins every guess, so the
// row with nothing typed pins down that it stays empty all the same.
TEST_F(GuessReadingTest, APickedPredictionIsReadWhole) {
    const struct {
        const char* committed;
        const char* captured;
        const char* reading;
        const char* why;
    } cases[] = {
        {"東京駅", "ﾄｳｷｮｳ", "ﾄｳｷｮｳｴｷ", "typed とうきょう, picked the longer 東京駅"},
        {"東京", "ﾄｳｷｮｳ", "ﾄｳｷｮｳ", "the guess is no longer than what was typed"},
        {"日本", "ﾆｯﾎﾟﾝ", "ﾆｯﾎﾟﾝ", "the user's own reading beats the dictionary's ﾆﾎﾝ"},
        {"東京駅", "ﾋｶﾞｼ", "ﾋｶﾞｼ", "not a prefix of the guess: what was typed stays"},
        {"東京駅", "", "", "nothing typed: the input method's empty reading stands"},
        {"トウキョウエキ", "ﾄｳｷｮｳ", "ﾄｳｷｮｳ", "no kanji: nothing to read"},
        {"彁", "ｶ", "ｶ", "no guess"},
    };
    // The expected value is plain text here, not an optional: without a usable guess the captured
    // reading comes back, even when it is empty.
    for (const auto& c : cases)
        EXPECT_EQ(CommitReading(Sjis(c.committed), Sjis(c.captured)), Sjis(c.reading))
            << c.committed << " " << c.captured << ": " << c.why;
}

TEST_F(GuessReadingTest, OnlySoundSearchesReadTheirText) {
    // Walking the whole mode list means a newly added mode is held to the same rule: it reads 猫 as
    // ﾈｺ unless it is fmGeneral.
    for (const TSearchMode& mode : SearchModes())
        EXPECT_EQ(SoundSearchReading(mode.Mode, Sjis("猫")),
                  Expected(mode.Mode == fmGeneral ? NoGuess : "ﾈｺ"))
            << mode.CommandName;
}

// The marks 々 and 〇 count as kanji because they need a dictionary to be read, whereas circled
// digits and Roman numerals do not count.
TEST(KanjiChars, OnlyKanjiNeedADictionary) {
    const struct {
        const char* text;
        bool kanji;
    } cases[] = {
        {"猫", true}, {"々", true}, {"〇", true}, {"髙", true /* IBM's added kanji */},
        {"ねこ", false}, {"ネコ", false}, {"ﾈｺ", false}, {"ＡＢＣ１", false}, {"①Ⅳ", false},
        {"ー・！", false}, {"abc", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsKanji(Sjis(c.text)), c.kanji) << c.text;
}

// Columns are separated by commas, and one past the end reads as empty: the first line has columns
// 0 to 8, so 9 gives nothing, and the last has only 0 to 6, which ends before the reading.
TEST(FeatureColumns, CountsFromZero) {
    const std::string_view feature = "名詞,一般,*,*,*,*,猫,ネコ,ネコ";
    EXPECT_EQ(FeatureColumn(feature, fcPos), "名詞");
    EXPECT_EQ(FeatureColumn(feature, fcReading), "ネコ");
    EXPECT_EQ(FeatureColumn(feature, 8), "ネコ");
    EXPECT_EQ(FeatureColumn(feature, 9), "");
    EXPECT_EQ(FeatureColumn("名詞,数,*,*,*,*,*", fcReading), "");
}

} // namespace
