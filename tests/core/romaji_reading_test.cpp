// Romaji read as kana for the sound searches, and which texts count as romaji.

#include "FixtureText.h"
#include "core/readings/RomajiReading.h"
#include "core/search/SearchModes.h"
#include "core/search/SoundSearchText.h"

#include <gtest/gtest.h>

// The letter n is where spellings collide. Before a vowel or y it begins a syllable, so konya
// gives ｺﾆｬ, and the apostrophe in kon'ya is what yields ｺﾝﾔ. Doubled before a vowel it counts
// twice, as ﾝ and again in the next syllable (konnichiwa), but doubled before a consonant it is a
// single ﾝ (shinnbun).
TEST(RomajiReading, ReadsHepburnAndKunreiAsWritten) {
    const struct {
        const char* romaji;
        const char* reading;
        const char* why;
    } cases[] = {
        {"sekai", "ｾｶｲ", "plain syllables"},
        {"a", "ｱ", "a vowel alone"},
        {"tokyo", "ﾄｷｮ", "long vowels are read as written, not as the dictionary spells them"},
        {"toukyou", "ﾄｳｷｮｳ", "ou as written"},
        {"ookami", "ｵｵｶﾐ", "oo as written"},
        {"ra-men", "ﾗｰﾒﾝ", "a hyphen is the long-vowel mark"},
        {"shinbun", "ｼﾝﾌﾞﾝ", "Hepburn shi; n before a consonant and at the end is ﾝ"},
        {"sinbun", "ｼﾝﾌﾞﾝ", "kunrei si"},
        {"shimbun", "ｼﾝﾌﾞﾝ", "traditional Hepburn writes ﾝ as m before b"},
        {"sempai", "ｾﾝﾊﾟｲ", "and before p"},
        {"kitte", "ｷｯﾃ", "a doubled consonant is ｯ"},
        {"gakkou", "ｶﾞｯｺｳ", "voiced syllables, doubled k"},
        {"matcha", "ﾏｯﾁｬ", "Hepburn doubles ch as tch"},
        {"kon'ya", "ｺﾝﾔ", "the apostrophe keeps n apart from ya"},
        {"konya", "ｺﾆｬ", "without it, nya is one syllable"},
        {"konnichiwa", "ｺﾝﾆﾁﾜ", "nn before a vowel is ﾝ and a syllable of n"},
        {"shinnbun", "ｼﾝﾌﾞﾝ", "nn before a consonant is one ﾝ, as input methods take it"},
        {"hon", "ﾎﾝ", "n at the end"},
        {"chi", "ﾁ", "Hepburn chi"},
        {"ti", "ﾁ", "kunrei ti"},
        {"tsu", "ﾂ", "Hepburn tsu"},
        {"tu", "ﾂ", "kunrei tu"},
        {"fu", "ﾌ", "Hepburn fu"},
        {"hu", "ﾌ", "kunrei hu"},
        {"ji", "ｼﾞ", "Hepburn ji"},
        {"zi", "ｼﾞ", "kunrei zi"},
        {"ja", "ｼﾞｬ", "Hepburn ja"},
        {"zya", "ｼﾞｬ", "kunrei zya"},
        {"jya", "ｼﾞｬ", "as input methods spell it"},
        {"sha", "ｼｬ", "Hepburn sha"},
        {"sya", "ｼｬ", "kunrei sya"},
        {"cho", "ﾁｮ", "Hepburn cho"},
        {"tyo", "ﾁｮ", "kunrei tyo"},
        {"wo", "ｦ", "the particle"},
        {"fami", "ﾌｧﾐ", "fa of loanwords"},
        {"vaiorin", "ｳﾞｧｲｵﾘﾝ", "v of loanwords"},
        {"SeKai", "ｾｶｲ", "either case"},
    };
    // The expected kana are wrapped in an optional, so a text refused by mistake fails its own
    // case with its reason and the loop goes on to the next.
    for (const auto& c : cases)
        EXPECT_EQ(RomajiReading(c.romaji), std::optional<std::string>(Sjis(c.reading)))
            << c.romaji << ": " << c.why;
}

// One unreadable piece refuses the whole text: sekai2 gives no value at all, not ｾｶｲ for the part
// before the digit. A caller can therefore tell a full reading from none, and never gets half of
// one.
TEST(RomajiReading, RefusesWhatSpellsNoKana) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"xyz", "no syllable begins with x"},
        {"ca", "c only begins ch"},
        {"kitt", "a doubled consonant with no syllable after it"},
        {"nhk", "h and k are no syllables without a vowel"},
        {"sekai2", "a digit is no letter"},
        {"se kai", "a blank is neither letter, hyphen nor apostrophe"},
        {"-'", "no letter at all"},
        {"", "an empty text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RomajiReading(c.text), std::nullopt) << c.text << ": " << c.why;
}

// This asks about the characters, not the spelling: xyz passes here although RomajiReading refuses
// it. At least one letter is needed, so a lone hyphen fails, and a single blank or kana beside the
// letters fails the whole text.
TEST(RomajiReading, OnlyLatinLettersHyphensAndApostrophesAreRomaji) {
    const struct {
        const char* text;
        bool latin;
    } cases[] = {
        {"sekai", true}, {"Ra-men", true}, {"kon'ya", true}, {"xyz", true},
        {"-", false}, {"", false}, {"se?ai", false}, {"sekai ", false}, {"ｾｶｲ", false},
        {"せかい", false}, {"世界", false}, {"ＳＥＫＡＩ", false}, {"sekaiは", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLatinLettersOnly(Sjis(c.text)), c.latin) << c.text;
}

TEST(RomajiReading, SoundSearchesReadRomajiAndTheGeneralSearchKeepsIt) {
    // Going through the table of modes rather than naming them means a mode added there is checked
    // here as well.
    for (const TSearchMode& mode : SearchModes()) {
        // The mode's own ReadsKanji flag decides: with it sekai becomes ｾｶｲ, without it there is
        // no value and the text stays as typed.
        EXPECT_EQ(SoundSearchReading(mode.Mode, "sekai"),
                  mode.ReadsKanji ? std::optional<std::string>(Sjis("ｾｶｲ")) : std::nullopt)
            << mode.CommandName;
        // Not romaji: searched as typed, as an unreadable kanji is.
        EXPECT_EQ(SoundSearchReading(mode.Mode, "xyz"), std::nullopt) << mode.CommandName;
        // Kana beside the letters: the text is read as before, which leaves it as typed.
        EXPECT_EQ(SoundSearchReading(mode.Mode, Sjis("ｾkai")), std::nullopt) << mode.CommandName;
    }
}
